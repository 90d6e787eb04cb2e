/*
 * Loops a tween between rest_ and rest_ + offset_ while enabled; disabling kills it and returns
 * the object to rest_.
 */
#include "game/book/LoopingNudge.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void LoopingNudge::Awake() {
  rest_ = transform().localPosition();
}

void LoopingNudge::MoveRestTo(const glm::vec3& localPosition) {
  rest_ = localPosition;
  if (!isActiveAndEnabled()) {
    // Placed as well as stored, so an Awake that comes later reads the same rest back.
    transform().setLocalPosition(rest_);
    return;
  }
  OnDisable();
  OnEnable();
}

void LoopingNudge::OnEnable() {
  transform().setLocalPosition(rest_);
  engine::tween::LocalMove(transform(), rest_ + offset_, seconds_)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void LoopingNudge::OnDisable() {
  engine::tween::Kill(gameObject());
  transform().setLocalPosition(rest_);
}

}  // namespace game
