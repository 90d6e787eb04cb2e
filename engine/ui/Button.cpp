/*
 * Turns pointer callbacks into press feedback and clicks. Down and up change a pressed flag and
 * refresh the tint; Update then eases the scale towards its pressed or resting value and
 * re-evaluates the tint, so a change in interactability shows without any pointer event. Disabling
 * the component undoes both effects at once.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {
constexpr float SCALE_SETTLED = 1e-3f;
}  // namespace

bool Button::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Button::targetGraphic() const {
  if (Graphic* chosen = targetGraphic_.get()) return chosen;
  return GetComponent<Graphic>();
}

void Button::setTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
}

void Button::OnPointerDown(const PointerEvent& event) {
  (void)event;
  if (!IsInteractable()) return;
  pressed_ = true;
  // A new press during the release animation keeps the old restScale_; sampling again would take
  // the half-shrunk scale as the resting one.
  if (!scaling_) {
    restScale_ = transform().localScale();
    currentScale_ = 1.0f;
    scaling_ = pressedScale_ != 1.0f;
  }
  ApplyTint();
}

void Button::OnPointerUp(const PointerEvent& event) {
  (void)event;
  // Not gated on interactability, so a button disabled mid-press still lets go.
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(const PointerEvent& event) {
  (void)event;
  if (IsInteractable()) onClick_.Invoke();
}

void Button::Update() {
  ApplyTint();
  const Time* time = world().services().time;
  ApplyScale(time ? time->unscaledDeltaTime : 0.0f);
}

void Button::OnDisable() {
  pressed_ = false;
  if (scaling_) transform().setLocalScale(restScale_);
  scaling_ = false;
  currentScale_ = 1.0f;
  if (Graphic* graphic = targetGraphic()) graphic->setFeedbackTint(glm::vec4(1.0f));
}

void Button::ApplyTint() {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  const glm::vec4 tint = !IsInteractable() ? disabledTint_
                         : pressed_        ? pressedTint_
                                           : glm::vec4(1.0f);
  if (graphic->feedbackTint() != tint) graphic->setFeedbackTint(tint);
}

void Button::ApplyScale(float seconds) {
  if (!scaling_) return;
  const float target = pressed_ ? pressedScale_ : 1.0f;
  // Exponential approach: frame-rate independent and never overshoots.
  const float keep = std::exp(-seconds / FEEDBACK_SECONDS);
  // From 1 towards a target of 0.94, a keep of 0.5 gives 0.94 + 0.06 * 0.5 = 0.97.
  currentScale_ = target + (currentScale_ - target) * keep;
  // The curve only closes in on 1, so within the tolerance the exact rest scale is written back
  // and the animation stops.
  if (!pressed_ && std::abs(currentScale_ - 1.0f) < SCALE_SETTLED) {
    transform().setLocalScale(restScale_);
    scaling_ = false;
    currentScale_ = 1.0f;
    return;
  }
  transform().setLocalScale(restScale_ * currentScale_);
}

}  // namespace engine::ui
