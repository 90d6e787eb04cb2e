#pragma once
// 16-bit PCM WAV files, written so that a reader never sees half a file: the bytes go to a
// temporary file beside the target, which is then renamed over it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

// Thrown when a sample would not fit into 16 bits: the sound would clip, so nothing is written.
class ClippingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Full scale ±1 becomes ±32767. Throws ClippingError for a sample beyond full scale (or NaN).
std::vector<int16_t> ToPcm16(std::span<const float> samples);

// A complete WAV file: the RIFF header, the format chunk and the data chunk.
std::vector<std::byte> EncodeWav(std::span<const int16_t> interleaved, int channels,
                                 int sampleRate);

// Writes to "<path>.partial", then renames it to `path`. Throws std::runtime_error on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);

Mono Interleave(const Stereo& sound);

void WriteWav(const std::filesystem::path& path, const Mono& sound);
void WriteWav(const std::filesystem::path& path, const Stereo& sound);

}  // namespace synth
