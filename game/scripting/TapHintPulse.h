#pragma once
// The soft pulse of a prop's tap hint: while the hint is shown it grows and
// shrinks around the scale it was placed at; hidden, it rests there.

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class TapHintPulse : public engine::Component {
 public:
  // How much larger it grows, and in how many seconds each way.
  float Grow() const { return grow_; }
  void SetGrow(float grow) { grow_ = grow; }
  float Seconds() const { return seconds_; }
  void SetSeconds(float seconds) { seconds_ = seconds; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 rest_{1.0f};
  float grow_ = 1.15f;
  float seconds_ = 0.5f;
};

}  // namespace game
