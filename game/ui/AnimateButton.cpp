/*
 * Plays one short scale sequence per accepted click and makes the button non-interactable until a
 * real-time routine ends. Awake records the resting scale and subscribes; a click goes through
 * ScaleIn or ScaleOut to Animate, which starts the guard and then the tween. Enabling and
 * disabling both return the button to rest.
 */
#include "game/ui/AnimateButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void AnimateButton::Awake() {
  scale_ = transform().localScale().x;
  button_ = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* button = button_.get()) {
    // A button that feeds back on its own would fight the squeeze.
    button->setPressedScale(1.0f);
    // The listener holds a handle, not `this`, so it can tell when the component is gone.
    engine::Handle<AnimateButton> self(this);
    click_ = button->onClick().Subscribe([self] {
      AnimateButton* animate = self.get();
      if (!animate) return;
      if (animate->press_ == Press::Out) {
        animate->ScaleOut();
      } else {
        animate->ScaleIn();
      }
    });
  }
}

void AnimateButton::OnDestroy() {
  click_.Unsubscribe();
}

void AnimateButton::OnEnable() {
  Restore();
}

void AnimateButton::OnDisable() {
  // The guard's timed sequence stops with the component.
  Restore();
}

void AnimateButton::Restore() {
  EnableButton(true);
  // Killed before the scale is set, since a running tween would overwrite it.
  engine::tween::Kill(gameObject());
  transform().setLocalScale(scale_);
}

void AnimateButton::ScaleIn() {
  Animate(-PRESS_SCALE);
}

void AnimateButton::ScaleOut() {
  Animate(PRESS_SCALE);
}

void AnimateButton::Animate(float offset) {
  if (!enable_) return;
  if (antiSpam_) StopCoroutine(antiSpam_);
  antiSpam_ = StartCoroutine(AntiSpam());
  // The sequence lasts 0.05 + 0.15 = 0.2 s, inside the default 0.3 s guard. A shorter spamDuration
  // lets a click arrive mid-tween, so the old one is killed first.
  engine::tween::Kill(gameObject());
  engine::tween::Sequence(gameObject())
      .Append(engine::tween::Scale(transform(), scale_ + offset, PRESS_SECONDS)
                  .SetEase(engine::Ease::OutSine))
      .Append(
          engine::tween::Scale(transform(), scale_, RELEASE_SECONDS).SetEase(engine::Ease::InSine))
      .SetUpdate(true);
}

engine::Routine AnimateButton::AntiSpam() {
  EnableButton(false);
  co_await engine::WaitForSecondsRealtime(spamDuration_);
  EnableButton(true);
  antiSpam_ = {};
}

void AnimateButton::EnableButton(bool isEnable) {
  enable_ = isEnable;
  if (engine::ui::Button* button = button_.get()) button->setInteractable(isEnable);
}

}  // namespace game
