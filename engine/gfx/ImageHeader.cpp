/*
 * Finds the format and pixel size of a PNG or JPEG in its undecoded bytes. ReadImageHeader tells
 * the format from the leading bytes and hands over to that format's reader: a PNG has its size at
 * a fixed place, while a JPEG has to be walked segment by segment. The byte helpers index without
 * a bounds check, so their callers compare the length first. ProblemWithImageSize is a separate
 * second step, since a well-formed header may still claim too much.
 */
#include "engine/gfx/ImageHeader.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace engine {
namespace {

// Bytes are widened to 32 bits before the shift, so a top byte of 0x80 or more never meets a sign
// bit. The bytes 00 00 01 02 give 258.
uint32_t HeaderWord32(std::span<const std::byte> bytes, size_t at) {
  return (std::to_integer<uint32_t>(bytes[at]) << 24) |
         (std::to_integer<uint32_t>(bytes[at + 1]) << 16) |
         (std::to_integer<uint32_t>(bytes[at + 2]) << 8) | std::to_integer<uint32_t>(bytes[at + 3]);
}

uint32_t HeaderWord16(std::span<const std::byte> bytes, size_t at) {
  return (std::to_integer<uint32_t>(bytes[at]) << 8) | std::to_integer<uint32_t>(bytes[at + 1]);
}

uint8_t HeaderByte(std::span<const std::byte> bytes, size_t at) {
  return std::to_integer<uint8_t>(bytes[at]);
}

constexpr std::array<uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool StartsWithPngSignature(std::span<const std::byte> bytes) {
  if (bytes.size() < PNG_SIGNATURE.size()) return false;
  for (size_t i = 0; i < PNG_SIGNATURE.size(); ++i) {
    if (HeaderByte(bytes, i) != PNG_SIGNATURE[i]) return false;
  }
  return true;
}

// A PNG starts with its signature and then the IHDR chunk: length 13, the
// type, width and height as 32-bit big-endian numbers.
std::optional<ImageHeader> ReadPngHeader(std::span<const std::byte> bytes, std::string* problem) {
  // Signature, chunk length and type, then 13 bytes of data: 29 in all, which covers the reads up
  // to byte 23 below.
  constexpr size_t IHDR_END = 8 + 8 + 13;
  if (bytes.size() < IHDR_END || HeaderWord32(bytes, 8) != 13 || HeaderByte(bytes, 12) != 'I' ||
      HeaderByte(bytes, 13) != 'H' || HeaderByte(bytes, 14) != 'D' ||
      HeaderByte(bytes, 15) != 'R') {
    if (problem) *problem = "a PNG without its header chunk";
    return std::nullopt;
  }
  const uint32_t width = HeaderWord32(bytes, 16);
  const uint32_t height = HeaderWord32(bytes, 20);
  // PNG limits each side to 2^31 - 1; anything above is damage.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
    if (problem) *problem = fmt::format("a PNG of {}x{} pixels", width, height);
    return std::nullopt;
  }
  return ImageHeader{"PNG", static_cast<int>(width), static_cast<int>(height)};
}

// A JPEG is a run of segments, each a 0xFF marker and (for most) a 16-bit
// length; the size is in the first start-of-frame segment (SOF0..SOF15 but
// not DHT 0xC4, JPG 0xC8 or DAC 0xCC).
std::optional<ImageHeader> ReadJpegHeader(std::span<const std::byte> bytes, std::string* problem) {
  // Starts behind the two-byte start marker the caller has matched. Each turn expects `at` on the
  // 0xff of a marker; anything else, or running out of bytes, ends in the shared failure at the
  // bottom.
  size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (HeaderByte(bytes, at) != 0xff) break;
    const uint8_t marker = HeaderByte(bytes, at + 1);
    if (marker == 0xff) {  // padding before a marker
      ++at;
      continue;
    }
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;  // markers without a length
      continue;
    }
    const uint32_t length = HeaderWord16(bytes, at + 2);
    const bool isFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) {
      // After the marker come length (2 bytes), precision (1), height (2) and width (2). The
      // length counts itself, so it is at least 7, and the width ends at at + 9. Height comes
      // first, unlike in a PNG.
      if (length < 7 || at + 9 > bytes.size()) break;
      const uint32_t height = HeaderWord16(bytes, at + 5);
      const uint32_t width = HeaderWord16(bytes, at + 7);
      if (width == 0 || height == 0) break;
      return ImageHeader{"JPEG", static_cast<int>(width), static_cast<int>(height)};
    }
    // A length below 2 could not even hold itself. A segment at 2 with length 16 is followed by
    // the next marker at 20.
    if (length < 2) break;
    at += 2 + length;
  }
  if (problem) *problem = "a JPEG without a readable frame header";
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const std::byte> bytes, std::string* problem) {
  if (StartsWithPngSignature(bytes)) return ReadPngHeader(bytes, problem);
  if (bytes.size() >= 3 && HeaderByte(bytes, 0) == 0xff && HeaderByte(bytes, 1) == 0xd8 &&
      HeaderByte(bytes, 2) == 0xff) {
    return ReadJpegHeader(bytes, problem);
  }
  if (problem) *problem = bytes.empty() ? "an empty file" : "neither a PNG nor a JPEG";
  return std::nullopt;
}

std::string ProblemWithImageSize(const ImageHeader& header) {
  // Multiplied as long long because two large sides overflow an int. The side limit alone is not
  // enough: 8192x8192 meets it but has 67108864 pixels against 16777216 allowed, while 8192x2048
  // just fits.
  const long long pixels = static_cast<long long>(header.width) * header.height;
  if (header.width > MAX_IMAGE_SIDE || header.height > MAX_IMAGE_SIDE ||
      pixels > MAX_IMAGE_PIXELS) {
    return fmt::format(
        "a {} of {}x{} pixels is larger than any picture of the game ({} a side, {} "
        "pixels in all)",
        header.format, header.width, header.height, MAX_IMAGE_SIDE, MAX_IMAGE_PIXELS);
  }
  return {};
}

}  // namespace engine
