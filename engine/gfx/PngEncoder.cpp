/*
 * Encodes RGBA pixels as a PNG in memory through libpng, whose write callback appends to a vector.
 * EncodePngFast checks the input, owns the buffers and libpng's structs and cleans up; WriteRows
 * makes the writing calls. An error in those jumps from OnPngError back into WriteRows, which
 * returns false.
 */
#include "engine/gfx/PngEncoder.h"

#include <png.h>
#include <spdlog/spdlog.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr int FAST_DEFLATE_LEVEL = 1;

struct WriteTarget {
  std::vector<std::byte>* bytes;
  std::string error;
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<WriteTarget*>(png_get_io_ptr(png));
  const auto* start = reinterpret_cast<const std::byte*>(data);
  target->bytes->insert(target->bytes->end(), start, start + length);
}

// Has to be passed although it does nothing: given null, libpng would use its own flush, which
// treats the target as a stdio file.
void NoFlush(png_structp) {}

void OnPngError(png_structp png, png_const_charp message) {
  auto* target = static_cast<WriteTarget*>(png_get_error_ptr(png));
  target->error = message;
  // libpng's error handler must not return, so the message is stored before the jump.
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Only plain values live in this frame: the error handler jumps out of it.
bool WriteRows(png_structp png, png_infop info, const PngPixels& pixels) {
  // Gives 0 on the first pass; a later error lands here again with 1. It has to come before the
  // libpng calls it covers.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width),
               static_cast<png_uint_32>(pixels.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, FAST_DEFLATE_LEVEL);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  const size_t stride = static_cast<size_t>(pixels.width) * 4;
  for (int y = 0; y < pixels.height; ++y) {
    png_write_row(png, const_cast<png_bytep>(pixels.rgba.data() + y * stride));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::byte> EncodePngFast(const PngPixels& pixels) {
  std::vector<std::byte> bytes;
  // WriteRows steps through the pixels by bare pointer, so the byte count must match the size
  // exactly.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<size_t>(pixels.width) * pixels.height * 4) {
    spdlog::error("Could not encode a {}x{} PNG from {} bytes", pixels.width, pixels.height,
                  pixels.rgba.size());
    return bytes;
  }
  WriteTarget target{&bytes, {}};
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (png && info) {
    png_set_write_fn(png, &target, AppendBytes, NoFlush);
    written = WriteRows(png, info, pixels);
  }
  // Runs after success and failure alike, and accepts the nulls left by a failed create.
  png_destroy_write_struct(&png, &info);
  if (!written) {
    spdlog::error("Could not encode a {}x{} PNG: {}", pixels.width, pixels.height,
                  target.error.empty() ? "out of memory" : target.error);
    // A failed write may leave the start of a PNG behind, and callers take empty to mean failure.
    bytes.clear();
  }
  return bytes;
}

}  // namespace engine
