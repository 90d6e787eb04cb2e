#pragma once
// Writes PNG files' bytes with the compression the game can afford in a
// frame: screenshots and the doll's photo are written while the game runs,
// and the image library's default effort (deflate level 6 with every row
// filter tried) costs several times the drawing of the frame itself. The
// fastest deflate level without row filters makes files a little larger
// (about a tenth on paper art) and the encoding five times faster; decoding
// is unaffected.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct PngPixels {
  int width = 0;
  int height = 0;
  std::span<const uint8_t> rgba;  // width * height * 4 bytes, rows from the top
};

// Empty (and a logged error) when the picture cannot be encoded.
std::vector<std::byte> EncodePngFast(const PngPixels& pixels);

}  // namespace engine
