#pragma once
// The size a picture file says it has, read from its header before anything
// is decoded, so that a damaged or hostile file (a saved photo, a piece of
// art) claiming tens of thousands of pixels a side is refused instead of
// taking the image library and the memory with it.

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace engine {

// No picture of this game comes near these: the largest art is a few
// thousand pixels a side, and a photo is smaller than the screen.
inline constexpr int MAX_IMAGE_SIDE = 8192;
inline constexpr long long MAX_IMAGE_PIXELS = 4096LL * 4096LL;

struct ImageHeader {
  const char* format = "";  // "PNG" or "JPEG"
  int width = 0;
  int height = 0;
};

// The format and size of a PNG or JPEG file's bytes; nothing, with `problem`
// set, when the bytes are neither or the header is cut short.
std::optional<ImageHeader> ReadImageHeader(std::span<const std::byte> bytes, std::string* problem);

// Why a picture of this size is not decoded; empty when it may be.
std::string ProblemWithImageSize(const ImageHeader& header);

}  // namespace engine
