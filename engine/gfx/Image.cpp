#include "engine/gfx/Image.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/gfx/ImageHeader.h"
#include "engine/gfx/SdlHandles.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// An SDL stream that appends to a byte vector; the image library writes PNGs
// through streams and SDL has no growable memory stream of its own.
struct ByteSink {
  std::vector<std::byte>* bytes;
  size_t position = 0;
};

ByteSink& SinkOf(SDL_RWops* rw) {
  return *static_cast<ByteSink*>(rw->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* rw) {
  return static_cast<Sint64>(SinkOf(rw).bytes->size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  ByteSink& sink = SinkOf(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes->size());
  const Sint64 target = base + offset;
  if (target < 0) return -1;
  sink.position = static_cast<size_t>(target);
  return target;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  ByteSink& sink = SinkOf(rw);
  const size_t length = size * count;
  if (sink.bytes->size() < sink.position + length) sink.bytes->resize(sink.position + length);
  std::memcpy(sink.bytes->data() + sink.position, data, length);
  sink.position += length;
  return count;
}

int SinkClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

RwPtr MakeSink(ByteSink& sink) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = SinkSize;
  rw->seek = SinkSeek;
  rw->read = SinkRead;
  rw->write = SinkWrite;
  rw->close = SinkClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &sink;
  return RwPtr(rw);
}

std::optional<Image> ImageFromSurface(SDL_Surface* loaded) {
  if (!loaded) return std::nullopt;
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return std::nullopt;
  Image image(converted->w, converted->h);
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  SDL_LockSurface(converted.get());
  for (int y = 0; y < image.height; ++y) {
    const auto* row = static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch;
    std::memcpy(image.rgba.data() + y * rowBytes, row, rowBytes);
  }
  SDL_UnlockSurface(converted.get());
  return image;
}

// Decodes bytes whose header has been checked; `what` names them in the log.
std::optional<Image> DecodeChecked(std::span<const std::byte> bytes, const char* format,
                                   const std::string& what) {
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
  std::vector<std::byte> bytes;
  if (empty()) return bytes;
  // The surface only borrows the pixels; the encoder never writes to them.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  ByteSink sink{&bytes};
  RwPtr rw = MakeSink(sink);
  if (!surface || !rw || IMG_SavePNG_RW(surface.get(), rw.get(), 0) != 0) {
    spdlog::error("Could not encode a {}x{} PNG: {}", width, height, SDL_GetError());
    bytes.clear();
  }
  return bytes;
}

std::optional<Image> Image::DecodePng(std::span<const std::byte> bytes) {
  if (bytes.empty()) return std::nullopt;
  std::string problem;
  std::optional<ImageHeader> header = ReadImageHeader(bytes, &problem);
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
