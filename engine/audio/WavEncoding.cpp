/*
 * Builds a complete WAV file in memory. EncodeWav writes the header fields in their fixed order
 * through LittleEndianWriter, which appends to the vector it was given, low byte first, and then
 * adds the samples.
 */
#include "engine/audio/WavEncoding.h"

#include <string_view>

namespace engine {
namespace {

// Holds only a reference, so the vector must outlive the writer.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::byte>& out) : out_(out) {}
  void Text(std::string_view text) {
    for (char c : text) out_.push_back(static_cast<std::byte>(c));
  }
  void U16(uint32_t v) { Bytes(v, 2); }
  void U32(uint32_t v) { Bytes(v, 4); }

 private:
  void Bytes(uint32_t v, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFF));
  }
  std::vector<std::byte>& out_;
};

constexpr uint32_t HEADER_BYTES = 44;

}  // namespace

std::vector<std::byte> EncodeWav(std::span<const int16_t> interleaved, int channels,
                                 int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(interleaved.size() * sizeof(int16_t));
  const auto blockAlign = static_cast<uint32_t>(channels * 2);
  std::vector<std::byte> bytes;
  bytes.reserve(HEADER_BYTES + dataBytes);
  LittleEndianWriter w(bytes);
  w.Text("RIFF");
  // The RIFF size leaves out its own 8 leading bytes: 8 bytes of samples give 44.
  w.U32(HEADER_BYTES - 8 + dataBytes);
  w.Text("WAVE");
  w.Text("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(static_cast<uint32_t>(channels));
  w.U32(static_cast<uint32_t>(sampleRate));
  // Bytes per second: 44100 Hz in stereo is 44100 * 4, or 176400.
  w.U32(static_cast<uint32_t>(sampleRate) * blockAlign);
  w.U16(blockAlign);
  w.U16(16);
  w.Text("data");
  w.U32(dataBytes);
  for (int16_t sample : interleaved) w.U16(static_cast<uint16_t>(sample));
  return bytes;
}

}  // namespace engine
