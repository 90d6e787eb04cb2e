/*
 * Holds a sound's format and length from the start and runs the loader for its device data at the
 * first PayloadFor call.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

// Rate and channels are at least 1, so length() never divides by zero; a negative frame count
// becomes 0, giving a clip of length 0.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, int64_t frames,
                     std::unique_ptr<AudioClipPayload> payload)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)),
      frames_(std::max<int64_t>(0, frames)),
      payload_(std::move(payload)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int64_t frames,
                     PayloadLoader loader)
    : AudioClip(std::move(name), sampleRate, channels, frames) {
  loader_ = std::move(loader);
}

const AudioClipPayload* AudioClip::PayloadFor(AudioDevice& device) const {
  if (!payload_ && loader_) {
    payload_ = loader_(device);
    loader_ = nullptr;  // a sound that cannot be decoded is tried once
  }
  return payload_.get();
}

double AudioClip::length() const {
  return static_cast<double>(frames_) / static_cast<double>(sampleRate_);
}

}  // namespace engine
