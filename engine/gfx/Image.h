#pragma once
// A picture in memory: 8-bit RGBA with straight (not premultiplied) alpha,
// rows from the top down, as image files and the screen store them. Used for
// read-backs (the doll photo, screenshots), texture uploads and pixel tests.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, row after row from the top

  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Pixel (x, y) counted from the top-left; outside the picture reads as
  // transparent black.
  Rgba8 Get(int x, int y) const;
  void Set(int x, int y, Rgba8 color);

  // A PNG file's bytes (lossless: decoding gives back exactly these pixels).
  std::vector<std::byte> EncodePng() const;
  // Nothing when the bytes are not a readable PNG, or claim a size beyond
  // MAX_IMAGE_SIDE / MAX_IMAGE_PIXELS (engine/gfx/ImageHeader.h): the header
  // is read before anything is decoded.
  static std::optional<Image> DecodePng(std::span<const std::byte> bytes);
  // Writes the PNG crash-safely (temporary file, then rename).
  bool SavePng(const std::filesystem::path& file) const;
  // A PNG or JPEG file, its size checked from its header the same way.
  static std::optional<Image> Load(const std::filesystem::path& file);
};

}  // namespace engine
