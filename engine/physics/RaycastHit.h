#pragma once
// What a ray or sphere cast found: the collider, and where and how far.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
  Handle<BoxCollider> collider;
  glm::vec3 point{0.0f};   // on the collider's surface
  glm::vec3 normal{0.0f};  // unit, out of the collider
  float distance = 0.0f;   // along the ray (for a sphere, how far its centre went)

  // Null once the collider is gone.
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
