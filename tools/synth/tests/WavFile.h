/*
 * Loads a whole file into memory and decodes header fields from fixed offsets, then treats
 * everything from byte 44 on as samples. It judges nothing itself: callers compare the raw fields.
 */
#pragma once
// Reads a 16-bit PCM WAV file back, field by field, independently of the writer, so the tests
// check the bytes a player will actually see.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace synth::testing {

struct WavFile {
  std::string riff, wave, fmtId, dataId;
  uint32_t riffSize = 0, fmtSize = 0, byteRate = 0, sampleRate = 0, dataSize = 0;
  uint16_t format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
  size_t fileSize = 0;
  std::vector<int16_t> samples;  // interleaved
};

inline WavFile ReadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  WavFile wav;
  wav.fileSize = bytes.size();
  // A missing or truncated file comes back with only fileSize set, so header checks fail on empty
  // ids instead of reading out of bounds.
  if (bytes.size() < 44) return wav;
  const auto text = [&](size_t at) {
    return std::string(bytes.begin() + at, bytes.begin() + at + 4);
  };
  // Little-endian: bytes 0x44 0xAC give 0xAC44, which is 44100.
  const auto u16 = [&](size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  const auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                 static_cast<uint32_t>(bytes[at + 3]) << 24);
  };
  wav.riff = text(0);
  wav.riffSize = u32(4);
  wav.wave = text(8);
  wav.fmtId = text(12);
  wav.fmtSize = u32(16);
  wav.format = u16(20);
  wav.channels = u16(22);
  wav.sampleRate = u32(24);
  wav.byteRate = u32(28);
  wav.blockAlign = u16(32);
  wav.bitsPerSample = u16(34);
  wav.dataId = text(36);
  wav.dataSize = u32(40);
  // Runs to the end of the file, not to dataSize, so the two can be checked against each other; an
  // odd last byte is dropped.
  for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
    wav.samples.push_back(static_cast<int16_t>(u16(at)));
  }
  return wav;
}

}  // namespace synth::testing
