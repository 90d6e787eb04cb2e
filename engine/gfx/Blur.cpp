/*
 * Blurs by averaging along rows and then columns, repeated PASSES times, with two 16-bit buffers
 * taking turns as input and output. Colours are multiplied by alpha on the way in and divided by
 * the blurred alpha on the way out.
 */
#include "engine/gfx/Blur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int PASSES = 3;

// One box pass along a line of `count` pixels spaced `stride` channels apart,
// edges clamped. Values are premultiplied, 8.8 fixed point.
void BoxLine(const uint16_t* in, uint16_t* out, int count, int stride, int radius) {
  const int window = 2 * radius + 1;
  for (int c = 0; c < 4; ++c) {
    uint32_t sum = 0;
    // The first window is centred on pixel 0, and places before the line repeat that pixel: radius
    // 1 sums pixels 0, 0 and 1. After that each step adds one pixel and drops one, so the cost
    // does not grow with the radius.
    for (int k = -radius; k <= radius; ++k) sum += in[std::clamp(k, 0, count - 1) * stride + c];
    for (int i = 0; i < count; ++i) {
      out[i * stride + c] = static_cast<uint16_t>((sum + window / 2) / window);
      const int leaving = std::clamp(i - radius, 0, count - 1);
      const int entering = std::clamp(i + radius + 1, 0, count - 1);
      sum += in[entering * stride + c];
      sum -= in[leaving * stride + c];
    }
  }
}

}  // namespace

Image BlurImage(const Image& source, int radius) {
  if (radius <= 0 || source.empty()) return source;
  const int w = source.width;
  const int h = source.height;
  const size_t count = source.rgba.size();
  std::vector<uint16_t> a(count), b(count);
  for (size_t i = 0; i < count; i += 4) {
    const uint32_t alpha = source.rgba[i + 3];
    for (size_t c = 0; c < 3; ++c) a[i + c] = static_cast<uint16_t>(source.rgba[i + c] * alpha);
    // Scaled by 255 to match the colours; both reach at most 65025, which fits 16 bits.
    a[i + 3] = static_cast<uint16_t>(alpha * 255u);
  }
  const int rowStride = w * 4;
  for (int pass = 0; pass < PASSES; ++pass) {
    // Rows go from a to b and columns back from b to a, so each pass ends with its result in a.
    for (int y = 0; y < h; ++y) BoxLine(&a[y * rowStride], &b[y * rowStride], w, 4, radius);
    for (int x = 0; x < w; ++x) BoxLine(&b[x * 4], &a[x * 4], h, rowStride, radius);
  }
  Image result(w, h);
  for (size_t i = 0; i < count; i += 4) {
    const uint32_t alpha = a[i + 3];  // alpha * 255
    result.rgba[i + 3] = static_cast<uint8_t>((alpha + 127) / 255);
    for (size_t c = 0; c < 3; ++c) {
      // Red 200 at alpha 128 is held as 25600 with alpha 32640, and comes back as 200. Zero alpha
      // has no colour to recover and must not be divided by.
      result.rgba[i + c] = alpha == 0 ? 0
                                      : static_cast<uint8_t>(std::min<uint32_t>(
                                            (a[i + c] * 255u + alpha / 2) / alpha, 255u));
    }
  }
  return result;
}

}  // namespace engine
