#pragma once
// A box placed in the world, and the ray and sphere casts against it.
//
// The box is a centre and three half-edge vectors, taken from a collider's
// transform. A box's own rotation and non-uniform scale keep the edges
// perpendicular, but a rotated child of a non-uniformly scaled parent comes
// out sheared, so nothing here assumes right angles: the shape is treated as
// the parallelepiped it really is. Zero-thickness boxes (a flat card) work:
// both of their big faces can be hit.
//
// Both casts are exact. The sphere cast is a ray cast against the box grown
// by the radius, whose surface is made of the faces pushed out by the radius,
// a cylinder around each edge and a sphere at each corner; the nearest of
// those along the ray is where the moving sphere first touches the box.

#include <array>
#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/Ray.h"

namespace engine {

struct ShapeHit {
  float distance = 0.0f;   // along the ray, world units
  glm::vec3 point{0.0f};   // on the box's surface
  glm::vec3 normal{0.0f};  // unit, out of the box at `point`
};

struct OrientedBox {
  glm::vec3 center{0.0f};
  std::array<glm::vec3, 3> halfAxes{glm::vec3(0.5f, 0, 0), glm::vec3(0, 0.5f, 0),
                                    glm::vec3(0, 0, 0.5f)};

  // Takes the box `center`, `size` in the local space given by `localToWorld`.
  static OrientedBox FromLocal(const glm::mat4& localToWorld, const glm::vec3& center,
                               const glm::vec3& size);

  std::array<glm::vec3, 8> Corners() const;
  // False for a box without volume (flat, or scaled to nothing).
  bool Contains(const glm::vec3& point) const;
  float DistanceTo(const glm::vec3& point) const;  // 0 inside

  // A ray starting inside (or, for the sphere, a sphere starting in contact)
  // hits at distance 0, at the ray's origin, with the normal facing back
  // along the ray: there is no surface it crossed.
  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const;
  std::optional<ShapeHit> SphereCast(const Ray& ray, float radius, float maxDistance) const;
};

}  // namespace engine
