#pragma once
// A pressable element. It clicks when the pointer is pressed on it and let
// go on it again without dragging in between; a press that slides off, or
// that turns into a scroll of the list the button sits in, does not click.
//
// While pressed it shrinks a little (pressedScale) and darkens its target
// graphic (pressedTint); when not interactable (its own flag, or a canvas
// group above it) it ignores the pointer and shows disabledTint. The tints go
// through the graphic's feedback tint, so colour tweens of the graphic are
// not disturbed. The press scale multiplies the scale the object had when
// the press began and hands it back on release.

#include <glm/glm.hpp>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  static constexpr float kDefaultPressedScale = 0.94f;
  // Seconds for the press feedback to get most of the way (real time, so
  // buttons still respond on a paused game).
  static constexpr float kFeedbackSeconds = 0.06f;

  // Raised on each click; listeners keep their Subscription.
  Action<>& onClick() { return onClick_; }

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  // The graphic that shows the feedback; the one on this object by default.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);

  float pressedScale() const { return pressedScale_; }
  void setPressedScale(float scale) { pressedScale_ = scale; }  // 1 turns it off
  const glm::vec4& pressedTint() const { return pressedTint_; }
  void setPressedTint(const glm::vec4& tint) { pressedTint_ = tint; }
  const glm::vec4& disabledTint() const { return disabledTint_; }
  void setDisabledTint(const glm::vec4& tint) { disabledTint_ = tint; }

  // --- PointerHandler --------------------------------------------------------
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void ApplyTint();
  void ApplyScale(float seconds);

  Action<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> targetGraphic_;
  float pressedScale_ = kDefaultPressedScale;
  glm::vec4 pressedTint_{0.82f, 0.82f, 0.82f, 1.0f};
  glm::vec4 disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
  // Press scale animation: 1 at rest, pressedScale_ while held.
  float currentScale_ = 1.0f;
  glm::vec3 restScale_{1.0f};
  bool scaling_ = false;
};

}  // namespace engine::ui
