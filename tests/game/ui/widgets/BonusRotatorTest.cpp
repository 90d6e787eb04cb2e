// The multiplier badge: its text and whether its wheel spins.

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/BonusRotator.h"

namespace game {
namespace {

// Assembles a badge by hand from a text, an animator and a BonusRotator on one object, then checks
// that a bonus reaches both the stored value and the label, and that the animation switch sets the
// wheel's speed.
TEST(BonusRotatorTest, ShowsTheBonusAndSpinsOrStandsStill) {
  engine::Runtime rt{engine::RuntimeOptions{true, 7, {}}};
  engine::GameObject& object = rt.world().CreateObject("Bonus");
  auto& label = object.AddComponent<engine::ui::Text>();
  auto& wheel = object.AddComponent<engine::Animator>();
  auto& bonus = object.AddComponent<BonusRotator>();
  bonus.SetTextValue(&label);
  bonus.SetAnimator(&wheel);
  // The value before SetBonus has been called.
  EXPECT_EQ(bonus.Bonus(), 2);
  for (const int value : {3, 5}) {
    bonus.SetBonus(value);
    EXPECT_EQ(bonus.Bonus(), value);
    EXPECT_EQ(label.text(), "x" + std::to_string(value));
  }
  // Off comes first, so the later speed of 1 shows that it was restored.
  bonus.EnableAnimation(false);
  EXPECT_FLOAT_EQ(wheel.speed(), 0.0f);
  bonus.EnableAnimation(true);
  EXPECT_FLOAT_EQ(wheel.speed(), 1.0f);
}

}  // namespace
}  // namespace game
