#include "game/scripting/Wobble.h"

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRef.h"

namespace game {

void StartWobble(engine::Transform& t) {
  // First a tilt from where it stands to one side, then swinging between the
  // two sides for as long as it is left alone: a restarting loop would snap
  // back to the starting angle on every round.
  engine::tween::LocalRotate(t, {0.0f, 0.0f, Wobble::ANGLE}, Wobble::SWING_SECONDS)
      .OnComplete([&t] {
        engine::tween::LocalRotate(t, {0.0f, 0.0f, -Wobble::ANGLE}, Wobble::SWING_SECONDS)
            .SetLoops(-1, engine::LoopType::Yoyo);
      });
}

}  // namespace game
