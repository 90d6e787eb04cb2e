#pragma once
// An axis-aligned box in world space, as sprites report where they are.

#include <glm/glm.hpp>
#include <span>

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return size() * 0.5f; }
  bool Contains(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) &&
           glm::all(glm::greaterThanEqual(max, other.min));
  }

  // The smallest box around the points; a zero box at the origin for none.
  static Bounds Around(std::span<const glm::vec3> points) {
    if (points.empty()) return {};
    Bounds box{points[0], points[0]};
    for (const glm::vec3& p : points) {
      box.min = glm::min(box.min, p);
      box.max = glm::max(box.max, p);
    }
    return box;
  }
};

}  // namespace engine
