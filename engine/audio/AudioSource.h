#pragma once
// One logical sound channel of the game (effects, music, a voice line, a
// prop's sound): the clip it plays, its volume, mute and loop settings, and
// any number of overlapping one-shots. The AudioSystem owns the sources;
// game code reaches them as audio.effects(), audio.music() and so on.
//
//   audio.music().Play(themeClip);                   // loops: music loops by default
//   audio.effects().PlayOneShot(clickClip, 0.8f);    // several may overlap
//   if (!audio.voice().isPlaying()) audio.voice().Play(nextLine);
//
// Play replaces what the source plays; one-shots play beside it. Stop,
// Pause, Resume, volume and mute apply to both; a one-shot started while
// the source is paused waits for Resume, and Play un-pauses the source. The
// loop flag applies to the next Play.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Master settings every source multiplies in.
struct AudioMixLevels {
  float masterVolume = 1.0f;
  bool muted = false;
};

class AudioSource {
 public:
  AudioSource(AudioDevice& device, const AudioMixLevels& levels, std::string name,
              bool loop = false);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  const std::string& name() const { return name_; }

  void Play(std::shared_ptr<const AudioClip> clip);
  void Play();  // the current clip again, from the start
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void Resume();

  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // Something of this source is sounding (paused sounds are not).
  bool isPlaying() const;
  bool isPaused() const { return paused_ && hasSound(); }
  const AudioClip* clip() const { return clip_.get(); }
  double clipLength() const { return clip_ ? clip_->length() : 0.0; }
  // Seconds into the clip started by Play; 0 when it is not playing.
  double time() const;

  // Re-sends volumes after the master levels changed.
  void RefreshVolume();

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };

  bool hasSound() const;
  float EffectiveVolume(float scale) const;
  void ForgetEndedOneShots();

  AudioDevice& device_;
  const AudioMixLevels& levels_;
  std::string name_;
  std::shared_ptr<const AudioClip> clip_;
  VoiceId main_;
  std::vector<OneShot> oneShots_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace engine
