/*
 * Builds sound files byte by byte in memory, so that tests need no sample files on disk.
 * ByteWriter appends text and integers to one growing vector. Wav uses it to write a complete,
 * playable file with a predictable sample pattern. OggVorbis first builds the identification
 * packet, then passes it and two filler packets to OggPage, which gives enough to read format and
 * length but no real audio.
 */
#pragma once
// Sound files built in memory for the audio tests: a 16-bit PCM WAV and the
// header pages of an Ogg Vorbis stream.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace test_audio {

class ByteWriter {
 public:
  void Text(std::string_view s) {
    for (char c : s) bytes.push_back(static_cast<std::byte>(c));
  }
  void U8(uint8_t v) { bytes.push_back(static_cast<std::byte>(v)); }
  void U16(uint16_t v) {
    // Low byte first, as both WAV and Ogg store integers: 0x1234 is written as 0x34, 0x12.
    for (int i = 0; i < 2; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
  void U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }

  std::vector<std::byte> bytes;
};

inline std::vector<std::byte> Wav(int sampleRate, int channels, uint32_t frames) {
  const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
  ByteWriter w;
  w.Text("RIFF");
  // The RIFF size leaves out the 8 bytes up to and including itself: 4 for WAVE, 24 for the format
  // chunk and 8 for the data chunk's header make 36.
  w.U32(36 + dataBytes);
  w.Text("WAVE");
  w.Text("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(static_cast<uint16_t>(channels));
  w.U32(static_cast<uint32_t>(sampleRate));
  w.U32(static_cast<uint32_t>(sampleRate * channels * 2));
  w.U16(static_cast<uint16_t>(channels * 2));
  w.U16(16);
  w.Text("data");
  w.U32(dataBytes);
  // i counts samples across channels, so stereo frame 0 is (0, 97) and frame 1 is (194, 291).
  // Values stay between 0 and 1999.
  for (uint32_t i = 0; i < frames * static_cast<uint32_t>(channels); ++i) {
    w.U16(static_cast<uint16_t>((i * 97) % 2000));
  }
  return w.bytes;
}

inline void OggPage(ByteWriter& w, uint64_t granule, uint32_t sequence,
                    const std::vector<std::byte>& packet) {
  w.Text("OggS");
  w.U8(0);
  w.U8(sequence == 0 ? 2 : 4);  // beginning / end of stream
  w.U64(granule);
  w.U32(1234);  // stream serial
  w.U32(sequence);
  w.U32(0);  // checksum: not checked by the reader
  w.U8(1);
  // The packet is a single segment whose length is this one byte, so it must be shorter than 255
  // bytes; 255 would mean that the packet goes on in another segment.
  w.U8(static_cast<uint8_t>(packet.size()));
  w.bytes.insert(w.bytes.end(), packet.begin(), packet.end());
}

inline std::vector<std::byte> OggVorbis(int sampleRate, int channels, uint64_t frames) {
  ByteWriter id;
  id.U8(1);
  id.Text("vorbis");
  id.U32(0);  // version
  id.U8(static_cast<uint8_t>(channels));
  id.U32(static_cast<uint32_t>(sampleRate));
  for (int i = 0; i < 3; ++i) id.U32(0);  // bit rates
  id.U8(0xB8);                            // block sizes
  id.U8(1);                               // framing
  ByteWriter w;
  OggPage(w, 0, 0, id.bytes);
  // The granule is a running total of frames, so the last page carries the length of the stream:
  // for 1000 frames the pages say 0, 500 and 1000.
  OggPage(w, frames / 2, 1, std::vector<std::byte>(40, std::byte{0x55}));
  OggPage(w, frames, 2, std::vector<std::byte>(40, std::byte{0x33}));
  return w.bytes;
}

}  // namespace test_audio
