// The counting number: grouped by thousands, 0 as "0", counting over one
// second of game time along a line taken up to whole numbers, and holding
// still while hidden.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimateText.h"

namespace game {
namespace {

TEST(AnimateTextFormat, GroupsThousandsAndShowsZeroAsZero) {
  const struct {
    int value;
    const char* shown;
  } cases[] = {{0, "0"},          {7, "7"},           {999, "999"},
               {1000, "1,000"},   {12345, "12,345"},  {1234567, "1,234,567"},
               {-2500, "-2,500"}, {100000, "100,000"}};
  for (const auto& c : cases) {
    EXPECT_EQ(AnimateText::FormatValue(c.value), c.shown) << c.value;
  }
}

class AnimateTextTest : public ::testing::Test {
 protected:
  AnimateTextTest() {
    engine::GameObject& object = rt.world().CreateObject("Number");
    label = &object.AddComponent<engine::ui::Text>();
    number = &object.AddComponent<AnimateText>();
    rt.Tick();
  }

  // Counts to `target` from what is shown, one frame at a time, and returns
  // every value shown along the way.
  std::vector<int> CountTo(int target, int frames) {
    number->SetText(target, true);
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      rt.Tick();
      shown.push_back(number->CurrentValue());
    }
    return shown;
  }

  engine::Runtime rt;
  engine::ui::Text* label = nullptr;
  AnimateText* number = nullptr;
};

TEST_F(AnimateTextTest, ShowsAValueAtOnceWhenNotAnimated) {
  number->SetText(1234567, false);
  EXPECT_EQ(number->CurrentValue(), 1234567);
  EXPECT_EQ(label->text(), "1,234,567");
  number->SetText(0, false);
  EXPECT_EQ(label->text(), "0");
}

TEST_F(AnimateTextTest, CountsUpInOneSecondNeverBelowTheStraightLine) {
  number->SetText(100, false);
  const std::vector<int> shown = CountTo(150, 70);
  for (size_t frame = 0; frame < 59; ++frame) {
    const double line = 100.0 + 50.0 * static_cast<double>(frame + 1) / 60.0;
    EXPECT_GE(shown[frame], line - 1e-6) << "frame " << frame + 1;
    EXPECT_LT(shown[frame], line + 1.0) << "taken up to the next whole number only";
  }
  EXPECT_LT(shown[30], 150) << "halfway it is still on its way";
  EXPECT_EQ(shown[59], 150) << "there after one second of game time";
  EXPECT_EQ(shown.back(), 150);
  EXPECT_FALSE(number->IsCounting());
  EXPECT_EQ(label->text(), "150");
}

TEST_F(AnimateTextTest, CountsDownWithoutDippingBelowTheTarget) {
  number->SetText(150, false);
  const std::vector<int> shown = CountTo(100, 70);
  for (size_t frame = 1; frame < shown.size(); ++frame) {
    EXPECT_GE(shown[frame], 100);
    EXPECT_LE(shown[frame], shown[frame - 1]) << "only downwards";
  }
  EXPECT_GT(shown[30], 100) << "halfway it is still on its way";
  EXPECT_EQ(shown.back(), 100);
}

TEST_F(AnimateTextTest, CountsDownToZeroAndShowsIt) {
  number->SetText(2500, false);
  CountTo(0, 61);
  EXPECT_EQ(number->CurrentValue(), 0);
  EXPECT_EQ(label->text(), "0");
}

TEST_F(AnimateTextTest, AHiddenCounterTakesNoAnimatedValue) {
  number->SetText(40, false);
  number->gameObject().SetActive(false);
  number->SetText(90, true);
  rt.Tick();
  EXPECT_EQ(number->CurrentValue(), 40);
  EXPECT_EQ(label->text(), "40");
}

TEST_F(AnimateTextTest, HidingStopsTheCountWhereItIs) {
  number->SetText(0, false);
  CountTo(600, 30);
  const int halfway = number->CurrentValue();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 600);
  number->gameObject().SetActive(false);
  for (int i = 0; i < 60; ++i) rt.Tick();
  EXPECT_EQ(number->CurrentValue(), halfway);
}

TEST_F(AnimateTextTest, ANewValueReplacesTheCountInProgress) {
  number->SetText(0, false);
  CountTo(1000, 20);
  number->SetText(5, false);
  for (int i = 0; i < 60; ++i) rt.Tick();
  EXPECT_EQ(number->CurrentValue(), 5) << "the old count does not come back";
}

}  // namespace
}  // namespace game
