/*
 * Plays the game's sounds on the effects, music, voice and props channels, reading the player's
 * switches as it goes. Effect requests are dropped when sound is off, whereas voice and props
 * always start and are silenced by the volume CheckAudio sets. Start subscribes to the audio and
 * pause events that keep those two channels in step. The music switch is read only in PlayMusic,
 * so a change to it is heard after the next PlayMusic call.
 */
#include "game/audio/SFXManager.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"

namespace game {
namespace {

SFXManager::Clip At(const SFXManager::ClipList& list, int index) {
  // An index outside the list gives null, the same as an empty slot, so callers have one case to
  // check.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)];
}

}  // namespace

void SFXManager::Start() {
  if (GameManager* manager = GameManager::Instance()) {
    audioChanged_ = manager->OnAudioChange().Subscribe([this] { CheckAudio(); });
    // Voice lines and prop sounds hold with the game; effects and music go on.
    pauseChanged_ = manager->OnPauseChanged().Subscribe([this](bool) { CheckPause(); });
  }
  // The event reports only later changes; this sets the volume for the switch as it stands now.
  CheckAudio();
}

void SFXManager::OnDestroyed() {
  // Both callbacks hold this manager's bare pointer and must not be called after it is gone.
  audioChanged_.Unsubscribe();
  pauseChanged_.Unsubscribe();
}

// --- Effects -------------------------------------------------------------------------

SFXManager::Clip SFXManager::ClipFor(Configs::SOUND_INDEX soundIndex) const {
  return At(listSound_, static_cast<int>(soundIndex));
}

void SFXManager::PlaySound(Configs::SOUND_INDEX soundIndex, float volume) {
  if (!UserData::IsSound()) return;
  Clip clip;
  if (soundIndex == Configs::SOUND_INDEX::STAR) {
    const int count = static_cast<int>(listStarSFX_.size());
    // With no variants the draw is skipped and clip stays null, which ends in the "No clip"
    // message below.
    if (count > 0) clip = At(listStarSFX_, world().random().Range(0, count));
  } else {
    clip = ClipFor(soundIndex);
  }
  if (!clip) {
    spdlog::debug("No clip for sound cue {}", static_cast<int>(soundIndex));
    return;
  }
  spdlog::debug("Sound cue {} ({}) at {:.3f} s", static_cast<int>(soundIndex), clip->name(),
                world().time().unscaledTime);
  // The clip is given away here, so its name has to be logged before this line.
  world().audio().effects().PlayOneShot(std::move(clip), volume);
}

void SFXManager::PlayDelayedSound(Configs::SOUND_INDEX soundIndex, float delay) {
  if (!UserData::IsSound()) return;
  StartCoroutine(DelayedSound(ClipFor(soundIndex), delay));
}

// The clip is taken by value: the routine runs on after the caller has returned, and a reference
// would dangle.
engine::Routine SFXManager::DelayedSound(Clip clip, float delay) {
  co_await engine::WaitForSeconds(delay);
  // The switch was on when it was asked for; that is what counts.
  if (clip) world().audio().effects().PlayOneShot(std::move(clip), 1.0f);
}

void SFXManager::PlayAudioData(Clip clip, float volume) {
  if (!UserData::IsSound() || !clip) return;
  world().audio().effects().PlayOneShot(std::move(clip), volume);
}

void SFXManager::StopSFXAudio() {
  world().audio().effects().Stop();
}

// --- Music -------------------------------------------------------------------------------

void SFXManager::SetUpMusicBg(int index) {
  // A bad index leaves music_ null, and PlayMusic then stops the track that was playing.
  music_ = At(listBg_, index);
  if (!music_) spdlog::warn("There is no music track {}", index);
  PlayMusic();
}

void SFXManager::PlayMusic() {
  // The routines this class starts are delayed effects, so those still waiting are dropped.
  StopAllCoroutines();
  engine::AudioSource& music = world().audio().music();
  if (UserData::IsMusic() && music_) {
    music.Play(music_);
  } else {
    music.Stop();
  }
}

// --- Voice and props -----------------------------------------------------------------------

void SFXManager::PlayDialog(Clip clip) {
  // The switch is not asked: with sound off the line runs at volume 0, and IsDialogPlaying still
  // times the bubble.
  world().audio().voice().Play(std::move(clip));
}

void SFXManager::StopDialog() {
  engine::AudioSource& voice = world().audio().voice();
  voice.Stop();
  voice.Play(nullptr);  // the clip is cleared, not kept for the next Play
}

bool SFXManager::IsDialogPlaying() const {
  // A line held by a pause has not been said yet: a bubble waiting for it
  // keeps waiting instead of closing over the held voice.
  const engine::AudioSource& voice = world().audio().voice();
  return voice.isPlaying() || voice.isPaused();
}

void SFXManager::PlayScriptedAudio(Clip clip) {
  world().audio().props().Play(std::move(clip));
}

void SFXManager::StopScriptedAudio() {
  engine::AudioSource& props = world().audio().props();
  props.Stop();
  props.Play(nullptr);
}

// --- Switches and pause ----------------------------------------------------------------------

void SFXManager::CheckAudio() {
  volume_ = UserData::IsSound() ? 1.0f : 0.0f;
  world().audio().voice().setVolume(volume_);
  world().audio().props().setVolume(volume_);
}

void SFXManager::CheckPause() {
  // Any scale but 1 counts as a pause, so 0.5 holds the channels just as 0 does. The scale must be
  // set before the pause event is sent.
  const bool paused = world().time().timeScale != 1.0f;
  for (engine::AudioSource* channel : {&world().audio().voice(), &world().audio().props()}) {
    if (paused) {
      channel->Pause();
    } else {
      channel->Resume();
    }
  }
}

}  // namespace game
