/*
 * Reads a PNG's pixel size from its first 24 bytes. The overload for a file loads just those and
 * passes them to the one for a span, which does the checking; short, foreign or out-of-range input
 * gives nothing, without a log entry.
 */
#include "engine/gfx/PngHeader.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

// Signature (8 bytes), then the first chunk: length (4), type "IHDR" (4),
// width (4), height (4), big-endian.
constexpr size_t HEADER_BYTES = 24;
constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 4> IHDR = {'I', 'H', 'D', 'R'};

uint32_t BigEndian32(std::span<const std::byte> bytes) {
  uint32_t value = 0;
  // Earlier bytes move up by eight bits each turn, so 00 00 02 80 becomes 2 * 256 + 128 = 640.
  for (std::byte b : bytes) value = (value << 8) | std::to_integer<uint32_t>(b);
  return value;
}

// `bytes` must be at least as long as `expected`; both calls cut it to the same length.
bool Matches(std::span<const std::byte> bytes, std::span<const uint8_t> expected) {
  for (size_t i = 0; i < expected.size(); ++i) {
    if (std::to_integer<uint8_t>(bytes[i]) != expected[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<glm::ivec2> ReadPngSize(std::span<const std::byte> start) {
  // Makes the fixed offsets below valid, the last of which ends at byte 24.
  if (start.size() < HEADER_BYTES) return std::nullopt;
  if (!Matches(start.first(8), SIGNATURE) || !Matches(start.subspan(12, 4), IHDR)) {
    return std::nullopt;
  }
  const uint32_t width = BigEndian32(start.subspan(16, 4));
  const uint32_t height = BigEndian32(start.subspan(20, 4));
  // The format allows up to 2^31 - 1 on a side.
  constexpr uint32_t LARGEST = 0x7FFFFFFFu;
  if (width == 0 || height == 0 || width > LARGEST || height > LARGEST) return std::nullopt;
  return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<std::byte, HEADER_BYTES> bytes{};
  // Fails for a file that did not open as well as for one shorter than the header, so this one
  // test covers both.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
  return ReadPngSize(bytes);
}

}  // namespace engine
