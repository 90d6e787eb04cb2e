/*
 * Keeps the bonus number together with its label, and controls the wheel purely through its
 * animator's speed; an unset label or animator is skipped.
 */
#include "game/ui/widgets/BonusRotator.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace game {

void BonusRotator::SetBonus(int value) {
  bonus_ = value;
  if (engine::ui::Text* text = textValue_.get()) text->setText(fmt::format("x{}", value));
}

void BonusRotator::EnableAnimation(bool isEnable) {
  if (engine::Animator* wheel = animator_.get()) wheel->setSpeed(isEnable ? 1.0f : 0.0f);
}

}  // namespace game
