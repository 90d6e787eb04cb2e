#pragma once
// The game's sound manager: every sound of the game goes through it, on four
// channels of the engine's audio system:
//   effects  short cues from the clip table by SOUND_INDEX, as overlapping
//            one-shots (PlaySound), and clips given by the caller
//   music    the background track, looping (SetUpMusicBg, PlayMusic)
//   voice    the line of the dialog bubble that speaks now (PlayDialog)
//   props    the sound of the scripted story prop that plays now
//
// It follows the player's two switches, read at every request: with sound
// off no effect starts and the voice and prop channels play at volume 0
// (their clips still run, so bubbles wait for them as usual); with music off
// the music stops. A pause of game time holds the voice and prop channels
// where they are; effects and music go on.
//
//   if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::FLIP);
//
// It lives on the long-lived object of the start-up scene, whose content
// names its clips: `listBg` (the music tracks: 0 story, 1 and 2 battle),
// `listSound` (one clip per SOUND_INDEX, in that order) and `listStarSFX`
// (the star variants, one drawn at random for STAR).

#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/sequence/Routine.h"
#include "game/core/Singleton.h"
#include "game/core/SoundIndex.h"

namespace engine {
class AudioClip;
}

namespace game {

class SFXManager : public Singleton<SFXManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;
  using ClipList = std::vector<Clip>;

  // --- Clips -------------------------------------------------------------------
  const ClipList& listBg() const { return listBg_; }
  void setListBg(ClipList clips) { listBg_ = std::move(clips); }
  const ClipList& listSound() const { return listSound_; }
  void setListSound(ClipList clips) { listSound_ = std::move(clips); }
  const ClipList& listStarSFX() const { return listStarSFX_; }
  void setListStarSFX(ClipList clips) { listStarSFX_ = std::move(clips); }

  // --- Effects -----------------------------------------------------------------
  // Nothing with sound off; else the cue's clip once at `volume` (STAR: one
  // of the star variants, drawn uniformly).
  void PlaySound(Configs::SOUND_INDEX soundIndex, float volume = 1.0f);
  // Nothing with sound off now; else the cue's clip once at volume 1 after
  // `delay` seconds of game time, whatever the switch says by then.
  void PlayDelayedSound(Configs::SOUND_INDEX soundIndex, float delay);
  // A given clip once on the effects channel, when sound is on.
  void PlayAudioData(Clip clip, float volume);
  // Stops every effect still playing.
  void StopSFXAudio();

  // --- Music ---------------------------------------------------------------------
  // Track `index` becomes the music, then PlayMusic.
  void SetUpMusicBg(int index);
  // Cancels every pending delayed sound, then plays the music when music is
  // on, or stops it.
  void PlayMusic();
  // The track SetUpMusicBg chose; null before.
  const engine::AudioClip* music() const { return music_.get(); }

  // --- Voice and props -------------------------------------------------------------
  void PlayDialog(Clip clip);
  void StopDialog();
  // The line has not ended: it sounds, or a pause holds it.
  bool IsDialogPlaying() const;
  void PlayScriptedAudio(Clip clip);
  void StopScriptedAudio();

  // --- Switches and pause -------------------------------------------------------------
  // Voice and prop volume from the sound switch: 1 on, 0 off.
  void CheckAudio();
  // Holds the voice and prop channels while game time does not run at 1,
  // lets them go on otherwise.
  void CheckPause();
  float volume() const { return volume_; }

 protected:
  void OnDestroyed() override;
  // Follows the sound switch (the audio-changed event) and the game's pause
  // (the pause-changed event) from now on.
  void Start() override;

 private:
  Clip ClipFor(Configs::SOUND_INDEX soundIndex) const;
  engine::Routine DelayedSound(Clip clip, float delay);

  ClipList listBg_;
  ClipList listSound_;
  ClipList listStarSFX_;
  Clip music_;
  float volume_ = 1.0f;
  engine::Subscription audioChanged_;
  engine::Subscription pauseChanged_;
};

}  // namespace game
