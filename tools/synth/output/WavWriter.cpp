/*
 * Turns float samples into complete 16-bit WAV files on disk. Samples are first checked and
 * scaled, then wrapped as bytes behind a header built in memory, and written last, so in WriteWav
 * a sample beyond full scale throws before a file is opened. Stereo takes one extra step at the
 * start, where the two channels are merged into left-right pairs. The steps share no state.
 */
#include "tools/synth/output/WavWriter.h"

#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace synth {

std::vector<int16_t> ToPcm16(std::span<const float> samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float s = samples[i];
    // The test is written as a negation because NaN fails every ordered comparison; `> 1.0f` would
    // let it through to lround.
    if (!(std::fabs(s) <= 1.0f)) {
      throw ClippingError("sample " + std::to_string(i) + " is " + std::to_string(s) +
                          ", beyond full scale");
    }
    // lround rounds halves away from zero: 0.5 gives 16383.5 and so 16384, and -0.5 gives -16384.
    // The value -32768 is never produced.
    pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
  return pcm;
}

namespace {

void PutText(std::vector<std::byte>& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<std::byte>(c));
}

void PutLe(std::vector<std::byte>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::byte> EncodeWav(std::span<const int16_t> interleaved, int channels,
                                 int sampleRate) {
  constexpr uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(interleaved.size() * kBytesPerSample);
  const auto blockAlign = static_cast<uint32_t>(channels) * kBytesPerSample;
  std::vector<std::byte> out;
  // 44 is 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
  out.reserve(44 + dataBytes);
  PutText(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);  // everything after this field
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLe(out, 16, 4);  // format chunk size
  PutLe(out, 1, 2);   // integer PCM
  PutLe(out, static_cast<uint32_t>(channels), 2);
  PutLe(out, static_cast<uint32_t>(sampleRate), 4);
  PutLe(out, static_cast<uint32_t>(sampleRate) * blockAlign, 4);  // bytes per second
  PutLe(out, blockAlign, 2);
  PutLe(out, 8 * kBytesPerSample, 2);  // bits per sample
  PutText(out, "data");
  PutLe(out, dataBytes, 4);
  for (int16_t s : interleaved) PutLe(out, static_cast<uint16_t>(s), 2);
  return out;
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only now still shows in the stream state
    // tested next.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + partial.string());
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    // remove() below overwrites `error`, so the text is taken first.
    const std::string why = error.message();
    std::filesystem::remove(partial, error);
    throw std::runtime_error("cannot replace " + path.string() + ": " + why);
  }
}

Mono Interleave(const Stereo& sound) {
  Mono out(2 * sound.frames());
  for (size_t i = 0; i < sound.frames(); ++i) {
    out[2 * i] = sound.left[i];
    out[2 * i + 1] = sound.right[i];
  }
  return out;
}

void WriteWav(const std::filesystem::path& path, const Mono& sound) {
  WriteFileAtomically(path, EncodeWav(ToPcm16(sound), 1, kSampleRate));
}

void WriteWav(const std::filesystem::path& path, const Stereo& sound) {
  WriteFileAtomically(path, EncodeWav(ToPcm16(Interleave(sound)), 2, kSampleRate));
}

}  // namespace synth
