#pragma once
// A multiplier badge on a spinning wheel: shows "x" and the bonus, and the
// wheel's animator spins or stands still.

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class BonusRotator : public engine::Component {
 public:
  engine::ui::Text* textValue() const { return textValue_.get(); }
  void SetTextValue(engine::ui::Text* text) { textValue_ = text; }
  engine::Animator* animator() const { return animator_.get(); }
  void SetAnimator(engine::Animator* animator) { animator_ = animator; }

  int Bonus() const { return bonus_; }
  // Keeps `value` and shows "x<value>".
  void SetBonus(int value);
  // The wheel spins (speed 1) or stands still (speed 0).
  void EnableAnimation(bool isEnable);

 private:
  engine::Handle<engine::ui::Text> textValue_;
  engine::Handle<engine::Animator> animator_;
  int bonus_ = 2;
};

}  // namespace game
