#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int64_t frames,
                     std::unique_ptr<AudioClipPayload> payload)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::max(1, channels)),
      frames_(std::max<int64_t>(0, frames)),
      payload_(std::move(payload)) {}

double AudioClip::length() const {
  return static_cast<double>(frames_) / static_cast<double>(sampleRate_);
}

}  // namespace engine
