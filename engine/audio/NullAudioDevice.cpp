#include "engine/audio/NullAudioDevice.h"

#include <fmt/format.h>

#include "engine/audio/SoundFileInfo.h"

namespace engine {

NullAudioDevice::NullAudioDevice(AudioClock clock, AudioFormat format, int channels)
    : AudioDevice(format, std::move(clock), channels) {}

AudioClipResult NullAudioDevice::Decode(std::span<const std::byte> fileBytes, std::string name) {
  SoundFileInfoResult read = ReadSoundFileInfo(fileBytes);
  if (!read.info) return {nullptr, fmt::format("{}: {}", name, read.error)};
  return {std::make_shared<AudioClip>(std::move(name), read.info->sampleRate, read.info->channels,
                                      read.info->frames),
          {}};
}

AudioClipResult NullAudioDevice::CreateClip(std::span<const int16_t> samples, int channels,
                                            int sampleRate, std::string name) {
  if (channels <= 0 || sampleRate <= 0) {
    return {nullptr, fmt::format("{}: needs at least one channel and a sample rate", name)};
  }
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    return {nullptr, fmt::format("{}: {} samples do not make whole frames of {} channels", name,
                                 samples.size(), channels)};
  }
  const auto frames = static_cast<int64_t>(samples.size() / static_cast<size_t>(channels));
  return {std::make_shared<AudioClip>(std::move(name), sampleRate, channels, frames), {}};
}

}  // namespace engine
