/*
 * Runs an endless yoyo scale tween while enabled, between the scale captured in Awake and that
 * scale times the growth factor.
 */
#include "game/scripting/TapHintPulse.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

void TapHintPulse::Awake() {
  rest_ = transform().localScale();
}

void TapHintPulse::OnEnable() {
  transform().setLocalScale(rest_);
  engine::tween::Scale(transform(), rest_ * grow_, seconds_)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void TapHintPulse::OnDisable() {
  // The kill can land mid-swing, so the resting scale is then set by hand.
  engine::tween::Kill(gameObject());
  transform().setLocalScale(rest_);
}

}  // namespace game
