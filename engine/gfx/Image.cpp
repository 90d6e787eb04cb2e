/*
 * Moves pictures between files, PNG bytes and RGBA pixels in memory. Both ways in, Load and
 * DecodePng, read the header and check the claimed size first; bytes that pass go to
 * DecodeChecked, which has SDL_image decode them and ImageFromSurface copy the result into tightly
 * packed rows. The way out is EncodePng, whose bytes SavePng hands to the file writer.
 */
#include "engine/gfx/Image.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/gfx/ImageHeader.h"
#include "engine/gfx/PngEncoder.h"
#include "engine/gfx/SdlHandles.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::optional<Image> ImageFromSurface(SDL_Surface* loaded) {
  if (!loaded) return std::nullopt;
  // RGBA32 means the bytes r, g, b, a in that order in memory on either endianness, which is the
  // layout of Image::rgba, so rows can be copied as they are.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return std::nullopt;
  Image image(converted->w, converted->h);
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  SDL_LockSurface(converted.get());
  for (int y = 0; y < image.height; ++y) {
    // SDL may pad its rows, so the source steps by pitch and the destination by width * 4; one
    // copy of the whole block would shear the picture wherever the two differ.
    const auto* row = static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch;
    std::memcpy(image.rgba.data() + y * rowBytes, row, rowBytes);
  }
  SDL_UnlockSurface(converted.get());
  return image;
}

// Decodes bytes whose header has been checked; `what` names them in the log.
std::optional<Image> DecodeChecked(std::span<const std::byte> bytes, const char* format,
                                   const std::string& what) {
  // The stream reads straight from `bytes` without copying them, so they have to stay alive until
  // the decode is done.
  RwPtr rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!rw) return std::nullopt;
  SurfacePtr loaded(IMG_LoadTyped_RW(rw.get(), 0, format));
  if (!loaded) {
    spdlog::warn("Could not decode {}: {}", what, IMG_GetError());
    return std::nullopt;
  }
  return ImageFromSurface(loaded.get());
}

}  // namespace

// Negative sides count as 0, which leaves rgba empty.
Image::Image(int w, int h, Rgba8 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

Rgba8 Image::Get(int x, int y) const {
  if (!Contains(x, y)) return {};
  // In a picture 10 wide, pixel (3, 2) is number 23 and takes bytes 92 to 95.
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::Set(int x, int y, Rgba8 color) {
  if (!Contains(x, y)) return;
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  rgba[i] = color.r;
  rgba[i + 1] = color.g;
  rgba[i + 2] = color.b;
  rgba[i + 3] = color.a;
}

std::vector<std::byte> Image::EncodePng() const {
  // Answered here because EncodePngFast would log an empty picture as an error.
  if (empty()) return {};
  return EncodePngFast({width, height, rgba});
}

std::optional<Image> Image::DecodePng(std::span<const std::byte> bytes) {
  if (bytes.empty()) return std::nullopt;
  std::string problem;
  std::optional<ImageHeader> header = ReadImageHeader(bytes, &problem);
  // Without a header `problem` already holds the reader's reason. The size check runs only if the
  // format passed, so it cannot overwrite this message.
  if (header && std::string_view(header->format) != "PNG") problem = "not a PNG";
  if (header && problem.empty()) problem = ProblemWithImageSize(*header);
  if (!problem.empty()) {
    spdlog::warn("Not decoding {} bytes as a PNG: {}", bytes.size(), problem);
    return std::nullopt;
  }
  return DecodeChecked(bytes, "PNG", fmt::format("a PNG of {} bytes", bytes.size()));
}

bool Image::SavePng(const std::filesystem::path& file) const {
  const std::vector<std::byte> bytes = EncodePng();
  // Stopping here keeps a failed encode from replacing an existing file with an empty one.
  if (bytes.empty()) return false;
  return WriteFileAtomically(file, bytes);
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
  const std::optional<std::vector<std::byte>> bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;  // the reader has said why
  std::string problem;
  std::optional<ImageHeader> header = ReadImageHeader(*bytes, &problem);
  if (header) problem = ProblemWithImageSize(*header);
  if (!problem.empty()) {
    spdlog::warn("Could not load image {}: {}", file.string(), problem);
    return std::nullopt;
  }
  return DecodeChecked(*bytes, header->format, file.string());
}

}  // namespace engine
