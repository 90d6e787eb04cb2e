// The paper sheets of doll selection: dropping in one after another,
// sliding left and wrapping round, and asking for their hint once per pass.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/BoxCollider.h"
#include "game/core/GameWorld.h"
#include "game/scripting/ChatBox.h"
#include "tests/game/selection/SelectionScene.h"

namespace game::test {
namespace {

// A lone sheet, turned round as the selection screen turns its sheets.
class LoneSheetTest : public ::testing::Test {
 protected:
  PaperTear& MakeSheet(int index) {
    engine::GameObject& object = rt_.world().CreateObject("Sheet");
    object.SetActive(false);
    object.transform().setLocalEulerAngles({0.0f, SelectModel::SHEET_TURN_DEGREES, 0.0f});
    object.AddComponent<engine::BoxCollider>();
    PaperTear& sheet = object.AddComponent<PaperTear>();
    sheet.SetIndex(index);
    object.SetActive(true);
    return sheet;
  }
  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
};

TEST_F(LoneSheetTest, ASheetStartsAboveTheScreen) {
  PaperTear& sheet = MakeSheet(0);
  EXPECT_FLOAT_EQ(sheet.transform().position().y, PaperTear::START_Y);
}

struct DropCase {
  int index;
  double landsAfter;  // seconds
  friend void PrintTo(const DropCase& c, std::ostream* os) { *os << "sheet " << c.index; }
};

class SheetDropTest : public LoneSheetTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SheetDropTest, SheetsLandOneAfterAnother) {
  PaperTear& sheet = MakeSheet(GetParam().index);
  const int landFrame = static_cast<int>(GetParam().landsAfter * 60.0 + 0.5);
  // The drop tween starts with the sheet's first frame.
  for (int i = 0; i < landFrame - 1; ++i) rt_.Tick();
  EXPECT_GT(sheet.transform().position().y, PaperTear::SLIDE_Y + 1e-3f);
  rt_.Tick();
  rt_.Tick();
  EXPECT_NEAR(sheet.transform().position().y, PaperTear::SLIDE_Y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(ByIndex, SheetDropTest,
                         ::testing::Values(DropCase{0, 0.5}, DropCase{1, 0.7}, DropCase{2, 0.9}));

TEST_F(LoneSheetTest, ADriftingSheetTravelsLeftAtSixUnitsASecond) {
  PaperTear& sheet = MakeSheet(0);
  sheet.transform().setPosition({10.0f, PaperTear::SLIDE_Y, 0.0f});
  sheet.IsMove = true;
  for (int i = 0; i < 60; ++i) rt_.Tick();
  EXPECT_NEAR(sheet.transform().position().x, 10.0f - PaperTear::MOVE_SPEED, 1e-3f);
}

TEST_F(LoneSheetTest, PastTheLeftEdgeASheetStartsOverOnTheRight) {
  PaperTear& sheet = MakeSheet(0);
  sheet.transform().setPosition({PaperTear::WRAP_X + 0.15f, PaperTear::SLIDE_Y, 0.0f});
  sheet.IsMove = true;
  rt_.Tick();  // left of the middle: the hint is asked for on this pass
  ASSERT_FALSE(sheet.IsShowTut());
  ASSERT_GT(sheet.transform().position().x, PaperTear::WRAP_X);
  rt_.Tick();  // 0.1 units a frame: now past the edge
  EXPECT_EQ(sheet.transform().position(), PaperTear::WRAP_TO);
  EXPECT_TRUE(sheet.IsShowTut());
}

TEST_F(LoneSheetTest, ASheetStopsAndLosesItsColliderWhenADollIsChosen) {
  PaperTear& sheet = MakeSheet(0);
  sheet.IsMove = true;
  sheet.OnSelected(false, nullptr);
  EXPECT_FALSE(sheet.IsMove);
  EXPECT_FALSE(sheet.GetComponent<engine::BoxCollider>()->enabled());
}

class SheetPassTest : public SelectionScene {};

TEST_F(SheetPassTest, AWrappedSheetShowsItsPickMeBubbleAgainOnItsNextPass) {
  OpenScreen();
  PaperTear& sheet = Sheet(0);
  ChatBox* bubble = sheet.ChatBox();
  ASSERT_NE(bubble, nullptr);
  // Sheet 0 starts left of the middle: its bubble shows as it starts to
  // drift and is gone again after 1.55 seconds.
  TickSeconds(2.0);
  ASSERT_FALSE(bubble->gameObject().activeSelf());
  // Round the loop to the middle again: to the wrap point, then from the
  // right edge to the middle.
  const float x = sheet.transform().position().x;
  const double toWrap = (x - PaperTear::WRAP_X) / PaperTear::MOVE_SPEED;
  const double toMiddle = PaperTear::WRAP_TO.x / PaperTear::MOVE_SPEED;
  TickSeconds(toWrap + toMiddle - 0.2);
  EXPECT_GT(sheet.transform().position().x, 0.0f);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  TickSeconds(0.3);
  EXPECT_LT(sheet.transform().position().x, 0.0f);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
