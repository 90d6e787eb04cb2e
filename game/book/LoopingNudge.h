#pragma once
// Keeps its object gliding back and forth by an offset while it is shown
// (the tutorial's drag and swipe demonstrations); hidden, it rests where it
// was placed.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class LoopingNudge : public engine::Component {
 public:
  // How far it glides from its rest and back, and in how many seconds each way.
  const glm::vec3& Offset() const { return offset_; }
  void SetOffset(const glm::vec3& offset) { offset_ = offset; }
  float Seconds() const { return seconds_; }
  void SetSeconds(float seconds) { seconds_ = seconds; }
  // Glides from `localPosition` from now on.
  void MoveRestTo(const glm::vec3& localPosition);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 rest_{0.0f};
  glm::vec3 offset_{0.0f, 1.0f, 0.0f};
  float seconds_ = 0.6f;
};

}  // namespace game
