#pragma once
// 16-bit PCM WAV files from samples: the RIFF header (format chunk, data
// chunk) followed by the interleaved samples, little-endian.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

std::vector<std::byte> EncodeWav(std::span<const int16_t> interleaved, int channels,
                                 int sampleRate);

}  // namespace engine
