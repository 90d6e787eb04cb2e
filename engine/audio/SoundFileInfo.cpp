/*
 * Finds out what a sound file holds from its bytes alone. ReadSoundFileInfo picks a reader by the
 * leading magic, and the result carries either the info or an error text. WAV files are loaded
 * through SDL and measured, while for Ogg Vorbis only the first header and the last usable page
 * are read.
 */
#include "engine/audio/SoundFileInfo.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <string_view>

namespace engine {
namespace {

// Builds the value from the highest byte down, whatever the host's byte order: 44 AC 00 00 gives
// 0xAC44, or 44100. The caller makes sure 4 bytes are there.
uint32_t ReadLe32(const std::byte* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  return v;
}

uint64_t ReadLe64(const std::byte* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  return v;
}

// The size is checked first, so short input is a plain mismatch and nothing is read past its end.
bool StartsWith(std::span<const std::byte> bytes, size_t at, std::string_view magic) {
  return bytes.size() >= at + magic.size() &&
         std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

SoundFileInfoResult ReadWav(std::span<const std::byte> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return {std::nullopt, SDL_GetError()};
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
    return {std::nullopt, fmt::format("unreadable WAV: {}", SDL_GetError())};
  }
  SDL_FreeWAV(buffer);
  const int bytesPerFrame = wavFormat.channels * (SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
  // Also keeps the division below from dividing by zero.
  if (bytesPerFrame <= 0 || wavFormat.freq <= 0)
    return {std::nullopt, "WAV without a sample format"};
  return {SoundFileInfo{wavFormat.freq, wavFormat.channels, length / bytesPerFrame}, {}};
}

// An Ogg page: "OggS", version, flags, granule position (8 bytes), serial,
// sequence, checksum, segment count, segment table, then the packets.
constexpr size_t PAGE_HEADER_SIZE = 27;

SoundFileInfoResult ReadOggVorbis(std::span<const std::byte> bytes) {
  if (bytes.size() < PAGE_HEADER_SIZE) return {std::nullopt, "truncated Ogg file"};
  // With one segment the packet starts at 28, the channels are at 39 and the rate at 40 to 43, so
  // 44 bytes are needed.
  const size_t segments = static_cast<uint8_t>(bytes[26]);
  const size_t firstPacket = PAGE_HEADER_SIZE + segments;
  // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
  if (!StartsWith(bytes, firstPacket, "\x01vorbis") || bytes.size() < firstPacket + 16) {
    return {std::nullopt, "not an Ogg Vorbis stream"};
  }
  const int channels = static_cast<uint8_t>(bytes[firstPacket + 11]);
  // A rate of 2^31 or more turns negative here and is refused.
  const auto rate = static_cast<int>(ReadLe32(bytes.data() + firstPacket + 12));
  if (channels <= 0 || rate <= 0) return {std::nullopt, "Ogg Vorbis header without a format"};

  // The last page's granule position is the number of frames of the stream.
  for (size_t at = bytes.size() - PAGE_HEADER_SIZE + 1; at-- > 0;) {
    if (StartsWith(bytes, at, "OggS")) {
      const uint64_t granule = ReadLe64(bytes.data() + at + 6);
      if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
      return {SoundFileInfo{rate, channels, static_cast<int64_t>(granule)}, {}};
    }
  }
  return {std::nullopt, "Ogg stream without a final page"};
}

}  // namespace

SoundFileInfoResult ReadSoundFileInfo(std::span<const std::byte> fileBytes) {
  if (StartsWith(fileBytes, 0, "RIFF") && StartsWith(fileBytes, 8, "WAVE")) {
    return ReadWav(fileBytes);
  }
  if (StartsWith(fileBytes, 0, "OggS")) return ReadOggVorbis(fileBytes);
  return {std::nullopt, "not a WAV or Ogg Vorbis file"};
}

}  // namespace engine
