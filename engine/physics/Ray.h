#pragma once
// A half-line: an origin and a unit direction. Distances along a ray are in
// world units because the direction is kept normalized.

#include <glm/glm.hpp>

namespace engine {

class Ray {
 public:
  Ray() = default;
  // A zero direction stays zero; such a ray hits nothing.
  Ray(const glm::vec3& origin, const glm::vec3& direction)
      : origin_(origin), direction_(Normalized(direction)) {}

  const glm::vec3& origin() const { return origin_; }
  const glm::vec3& direction() const { return direction_; }
  void setOrigin(const glm::vec3& origin) { origin_ = origin; }
  void setDirection(const glm::vec3& direction) { direction_ = Normalized(direction); }

  glm::vec3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  static glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
  }

  glm::vec3 origin_{0.0f};
  glm::vec3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
