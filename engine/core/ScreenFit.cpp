#include "engine/core/ScreenFit.h"

#include <algorithm>
#include <cstdint>

namespace engine {

bool ScreenRect::Contains(glm::vec2 pixel) const {
  return pixel.x >= static_cast<float>(origin.x) && pixel.y >= static_cast<float>(origin.y) &&
         pixel.x < static_cast<float>(origin.x + size.x) &&
         pixel.y < static_cast<float>(origin.y + size.y);
}

ScreenRect FitPicture(glm::ivec2 output, glm::ivec2 shape) {
  output = glm::max(output, glm::ivec2(0));
  if (shape.x <= 0 || shape.y <= 0 || output.x == 0 || output.y == 0) return {{0, 0}, output};
  // 64-bit products: a 16384-pixel output times a large shape stays exact.
  const int64_t w = output.x, h = output.y, sx = shape.x, sy = shape.y;
  glm::ivec2 size;
  if (w * sy >= h * sx) {
    // As wide as the shape or wider: full height, width rounded up (so never
    // narrower than the shape) but never past the output.
    size = {static_cast<int>(std::min(w, (h * sx + sy - 1) / sy)), output.y};
  } else {
    // Taller: full width, height rounded down (so again never narrower).
    size = {output.x, static_cast<int>(std::max<int64_t>(1, w * sy / sx))};
  }
  return {(output - size) / 2, size};
}

}  // namespace engine
