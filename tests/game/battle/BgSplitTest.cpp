// The split background's halves: each waits off-screen (below when its
// `_range[0]` is 0, above otherwise) and slides in over 0.4 s before its
// select button shows; the split moves over 0.5 s on the half's curve, and
// a half that gave way or took the screen is put away when it gets there.

#include <gtest/gtest.h>

#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BgSplit.h"
#include "tests/game/battle/BattleScreensFixture.h"

namespace game {
namespace {

class BgSplitTest : public testing::BattleScreensFixture {
 protected:
  BgSplitTest() : left(Made<BgSplit>("BgSplitLeft")), right(Made<BgSplit>("BgSplitRight")) {}

  static glm::vec2 PlaceOf(const BgSplit& half) {
    return half.GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  }

  BgSplit& left;
  BgSplit& right;
};

TEST_F(BgSplitTest, EachHalfEntersFromItsOwnSideThenOffersItsButton) {
  const struct {
    BgSplit* half;
    float side;  // -1 below, +1 above
  } cases[] = {{&left, -1.0f}, {&right, 1.0f}};
  for (const auto& c : cases) {
    c.half->SetBackground(nullptr);
    // A whole screen (1920 units here) away: nothing of it shows yet.
    EXPECT_EQ(PlaceOf(*c.half), glm::vec2(0.0f, c.side * 1920.0f));
    EXPECT_FLOAT_EQ(c.half->Percent(), 0.5f);
    EXPECT_FALSE(c.half->SelectButton()->activeSelf());
    c.half->ShowBgSlideIn();
    Seconds(0.2);
    EXPECT_GT(std::abs(PlaceOf(*c.half).y), 1.0f) << "still on its way";
    Seconds(0.25);
    EXPECT_EQ(PlaceOf(*c.half), glm::vec2(0.0f));
    EXPECT_TRUE(c.half->SelectButton()->activeSelf());
  }
}

TEST_F(BgSplitTest, TheSplitMovesOnTheCurveAndPutsTheHalfAway) {
  const struct {
    BgSplit* half;
    bool takeScreen;
    float target;
  } cases[] = {
      {&left, true, 1.0f}, {&right, false, 1.0f}, {&left, false, 0.0f}, {&right, true, 0.0f}};
  for (const auto& c : cases) {
    c.half->gameObject().SetActive(true);
    c.half->SetPercent(0.5f);
    c.half->MoveBg(c.takeScreen);
    Seconds(0.25);
    const float expected = 0.5f + (c.target - 0.5f) * c.half->curve().Evaluate(0.5f);
    EXPECT_NEAR(c.half->Percent(), expected, 0.03f) << "halfway along the curve";
    EXPECT_TRUE(c.half->gameObject().activeSelf());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(c.half->Percent(), c.target);
    EXPECT_FALSE(c.half->gameObject().activeSelf()) << "put away at the end";
  }
}

TEST_F(BgSplitTest, TheJudgingFillsTheScreenThenMeetsInTheMiddle) {
  left.SetBackground(nullptr);
  left.SetupBattleBackground(nullptr);
  EXPECT_EQ(PlaceOf(left), glm::vec2(0.0f));
  Frames(1);
  EXPECT_GT(left.Percent(), 0.9f) << "starts from the whole screen";
  Seconds(0.55);
  EXPECT_FLOAT_EQ(left.Percent(), 0.5f);
  EXPECT_TRUE(left.gameObject().activeSelf()) << "stays for the judging";
  left.Material()->SetFloat(engine::Material::PERCENT, 0.8f);
  left.ResetBG();
  Seconds(0.55);
  EXPECT_FLOAT_EQ(left.Percent(), 0.5f);
}

TEST_F(BgSplitTest, EachHalfDrawsOnlyItsOwnSideOfTheSplit) {
  // The Split effect draws _MainTex left of the split and _ScreenShot right
  // of it; each half clears the side it gives way on.
  EXPECT_NE(left.Material()->GetTexture(engine::Material::SCREEN_SHOT), nullptr);
  EXPECT_EQ(left.Material()->GetTexture(engine::Material::MAIN_TEX), nullptr);
  EXPECT_NE(right.Material()->GetTexture(engine::Material::MAIN_TEX), nullptr);
  EXPECT_EQ(right.Material()->GetTexture(engine::Material::SCREEN_SHOT), nullptr);
  EXPECT_NE(left.Material(), right.Material());
}

TEST_F(BgSplitTest, TheSelectButtonChoosesItsHalf) {
  int chosen = -1;
  left.SetOnSelect([&chosen] { chosen = 0; });
  right.SetOnSelect([&chosen] { chosen = 1; });
  right.SelectButton()->SetActive(true);
  right.SelectButton()->GetComponent<engine::ui::Button>()->onClick().Invoke();
  EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace game
