#pragma once
// The endless little wobble of a story prop: it tilts to one side and the
// other about z until the prop's tweens are stopped. Its tweens have the
// prop's object as target, so tween::Kill(object) ends it.

namespace engine {
class Transform;
}

namespace game {

struct Wobble {
  static constexpr float ANGLE = 2.5f;          // degrees to each side
  static constexpr float SWING_SECONDS = 0.1f;  // one tilt
};

void StartWobble(engine::Transform& t);

}  // namespace game
