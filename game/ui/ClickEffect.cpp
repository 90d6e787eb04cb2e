/*
 * Runs tweens of equal length side by side: a scale up, a fade when there is a canvas group, and a
 * timed sequence that destroys the object. Start reads both settings once, so they must be set
 * before it.
 */
#include "game/ui/ClickEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void ClickEffect::Start() {
  transform().setLocalScale(startScale_);
  engine::tween::Scale(transform(), 1.0f, seconds_).SetEase(engine::Ease::OutSine).SetUpdate(true);
  engine::GameObject& self = gameObject();
  if (engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>()) {
    group->setAlpha(1.0f);
    engine::tween::Fade(*group, 0.0f, seconds_).SetEase(engine::Ease::InSine).SetUpdate(true);
  }
  // Kept apart from the fade so that an effect without a CanvasGroup is removed too.
  engine::tween::Sequence(self)
      .AppendInterval(seconds_)
      .AppendCallback([&self] { engine::Destroy(self); })
      .SetUpdate(true);
}

}  // namespace game
