/*
 * Shrinks a preferred window size to the usable area less its frame and centres the framed result
 * there.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <numeric>

namespace engine {

WindowPlacement PlaceWindow(glm::ivec2 preferred, const ScreenRect& usable,
                            const WindowBorders& borders) {
  // At least 1 per side keeps zero out of the divisions below.
  preferred = glm::max(preferred, glm::ivec2(1));
  const glm::ivec2 room =
      glm::max(usable.size - glm::ivec2(borders.left + borders.right, borders.top + borders.bottom),
               glm::ivec2(1));
  glm::ivec2 size = preferred;
  if (preferred.x > room.x || preferred.y > room.y) {
    // Whole steps of the reduced shape keep it exact.
    const int common = std::gcd(preferred.x, preferred.y);
    const glm::ivec2 step = preferred / common;
    // For 540x960 in a room of 1366x688 the step is 9x16, and min(151, 43) = 43 steps give
    // 387x688.
    const int steps = std::min(room.x / step.x, room.y / step.y);
    if (steps >= 1) {
      size = step * steps;
    } else {
      // Reached when one step is already too large, as for 541x960, whose sides share no factor.
      const float scale = std::min(static_cast<float>(room.x) / static_cast<float>(preferred.x),
                                   static_cast<float>(room.y) / static_cast<float>(preferred.y));
      size = glm::max(glm::ivec2(glm::vec2(preferred) * scale), glm::ivec2(1));
    }
  }
  const glm::ivec2 frameOrigin = usable.origin + (room - size) / 2;
  return {frameOrigin + glm::ivec2(borders.left, borders.top), size};
}

}  // namespace engine
