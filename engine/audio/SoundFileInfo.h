#pragma once
// Format and exact sample count of a sound file, read without a sound
// device: WAV through SDL's own reader, Ogg Vorbis from its stream headers
// (the identification header gives the rate and channels, the granule
// position of the last page the number of frames). The null device uses it
// so headless runs know how long every sound is.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct SoundFileInfo {
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;
};

struct SoundFileInfoResult {
  std::optional<SoundFileInfo> info;
  std::string error;
};

SoundFileInfoResult ReadSoundFileInfo(std::span<const std::byte> fileBytes);

}  // namespace engine
