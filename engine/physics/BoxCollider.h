#pragma once
// A box that ray casts (taps, drags) can hit. Its centre and size are in the
// object's local units, so it moves, turns and stretches with the transform,
// non-uniform scale included. A disabled collider, or one on an inactive
// object, is not hit.

#include <glm/glm.hpp>

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center) { center_ = center; }
  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& size) { size_ = size; }
  // Kept for game code that tags areas; ray casts hit triggers like any box.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

  // Where the box is in the world right now.
  OrientedBox worldBox() const;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
  bool isTrigger_ = false;
};

}  // namespace engine
