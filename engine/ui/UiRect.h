#pragma once
// An axis-aligned rectangle in a RectTransform's own space (x right, y up).

#include <glm/glm.hpp>

namespace engine::ui {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  // Edges count as inside, so neighbouring buttons leave no gap between them.
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  // The point at `normalized` (0..1 on each axis) of the rectangle.
  glm::vec2 PointAt(glm::vec2 normalized) const { return min + size * normalized; }

  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine::ui
