/*
 * Drives one replaceable main voice and a list of one-shots on a shared device, holding voice ids
 * rather than the voices themselves. Volume, mute and pause changes are pushed to the voices at
 * once, while the loop flag is read when Play starts the main voice. Ids may outlive their sounds,
 * since the device does nothing for an id whose channel was released or reused.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(AudioDevice& device, const AudioMixLevels& levels, std::string name,
                         bool loop)
    : device_(device), levels_(levels), name_(std::move(name)), loop_(loop) {}

AudioSource::~AudioSource() {
  Stop();
}

float AudioSource::EffectiveVolume(float scale) const {
  if (mute_ || levels_.muted) return 0.0f;
  // The clamp comes after the product, so a scale above 1 can make up for a low volume: 0.5 * 1.5
  // * 1.0 gives 0.75.
  return std::clamp(volume_ * scale * levels_.masterVolume, 0.0f, 1.0f);
}

void AudioSource::ForgetEndedOneShots() {
  std::erase_if(oneShots_, [&](const OneShot& s) { return !device_.IsActive(s.voice); });
}

void AudioSource::Play(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  Play();
}

void AudioSource::Play() {
  // Stopping first frees the old voice's channel, so a replay can find one even when the rest are
  // busy.
  device_.Stop(main_);
  main_ = {};
  if (paused_) {
    // A fresh Play un-pauses the source, one-shots included.
    for (const OneShot& s : oneShots_) device_.SetPaused(s.voice, false);
    paused_ = false;
  }
  if (clip_) main_ = device_.Start(clip_, loop_, EffectiveVolume(1.0f));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Ended one-shots are dropped here, which keeps the list from growing with each sound played.
  ForgetEndedOneShots();
  const float scale = std::max(0.0f, volumeScale);
  const VoiceId voice = device_.Start(std::move(clip), false, EffectiveVolume(scale));
  if (!voice.valid()) return;
  if (paused_) device_.SetPaused(voice, true);
  oneShots_.push_back({voice, scale});
}

void AudioSource::Stop() {
  device_.Stop(main_);
  main_ = {};
  for (const OneShot& s : oneShots_) device_.Stop(s.voice);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  device_.SetPaused(main_, true);
  for (const OneShot& s : oneShots_) device_.SetPaused(s.voice, true);
}

void AudioSource::Resume() {
  if (!paused_) return;
  paused_ = false;
  device_.SetPaused(main_, false);
  for (const OneShot& s : oneShots_) device_.SetPaused(s.voice, false);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  RefreshVolume();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  RefreshVolume();
}

void AudioSource::RefreshVolume() {
  device_.SetVolume(main_, EffectiveVolume(1.0f));
  for (const OneShot& s : oneShots_) device_.SetVolume(s.voice, EffectiveVolume(s.volumeScale));
}

bool AudioSource::hasSound() const {
  if (device_.IsActive(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return device_.IsActive(s.voice); });
}

bool AudioSource::isPlaying() const {
  // hasSound() counts paused voices as active, so both kinds of pause are ruled out first.
  if (paused_ || device_.allPaused()) return false;
  return hasSound();
}

double AudioSource::time() const {
  return device_.Position(main_);
}

}  // namespace engine
