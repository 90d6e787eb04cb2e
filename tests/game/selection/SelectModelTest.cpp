// Doll selection: choosing a sheet by tapping it, the upward swipe that
// tears it, the dialog after the tear and the hand-over to the level.

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <ostream>

#include "engine/physics/BoxCollider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/StorageKeys.h"
#include "game/core/UserData.h"
#include "game/doll/DollScales.h"
#include "game/scripting/ChatBox.h"
#include "tests/game/selection/SelectionScene.h"

namespace game::test {
namespace {

class SelectModelTest : public SelectionScene {
 protected:
  // Taps sheet `index` where it is drawn now.
  void TapSheet(int index) { TapAt(ScreenPointOf(Sheet(index).transform().position())); }

  // Chooses sheet `index` and waits until the swipe may start.
  void ChooseAndWaitForSwipe(int index) {
    TapSheet(index);
    ASSERT_FALSE(select_->IsCheckSelect());
    TickSeconds(1.1);
    ASSERT_TRUE(select_->IsCheckDrag());
  }

  // Presses, then slides up by `pixels` while holding.
  void SwipeUp(float pixels) {
    rt_.input().FeedPress(kSwipeFrom);
    Tick();
    rt_.input().FeedMove(kSwipeFrom + glm::vec2(0.0f, pixels));
    Tick();
  }
  void LiftFinger() {
    rt_.input().FeedRelease(rt_.input().mousePosition());
    Tick();
  }

  static constexpr glm::vec2 kSwipeFrom{540.0f, 600.0f};
};

TEST_F(SelectModelTest, TappingASheetChoosesItsDollAndStoresTheIndex) {
  OpenScreen();
  TapSheet(1);

  EXPECT_EQ(UserData::ModelIndex(), 1);
  EXPECT_EQ(rt_.store().GetInt(std::string(Configs::SELECTED_MODEL_INDEX), -1), 1);
  EXPECT_EQ(select_->SelectedPaper(), &Sheet(1));
  EXPECT_FALSE(select_->IsCheckSelect());
  // The others fly off the top; the chosen one comes to the centre.
  TickSeconds(1.6);
  EXPECT_NEAR(Sheet(0).transform().position().y, PaperTear::FLY_OFF_Y, 1e-3f);
  EXPECT_NEAR(Sheet(2).transform().position().y, PaperTear::FLY_OFF_Y, 1e-3f);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(Sheet(1).transform().position(), PaperTear::CENTRE_POS, 1e-3f)));
  // Swiping is possible after a second, with the camera moved for it and
  // the swipe hint up half a second later.
  EXPECT_TRUE(select_->IsCheckDrag());
  ASSERT_FALSE(cameraMoves_.empty());
  EXPECT_EQ(cameraMoves_.back(), SelectModel::CAM_SWIPE_POS);
  engine::Transform* arrow = select_->transform().Find("SwipeArrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->gameObject().activeSelf());
}

TEST_F(SelectModelTest, ATapBesideTheSheetsChoosesNothing) {
  OpenScreen();
  TapAt({540.0f, 200.0f});  // far below the sliding sheets
  EXPECT_TRUE(select_->IsCheckSelect());
  EXPECT_EQ(select_->SelectedPaper(), nullptr);
}

TEST_F(SelectModelTest, ReopeningTheScreenAndTappingAnotherSheetOverwritesTheChoice) {
  OpenScreen();
  TapSheet(0);
  ASSERT_EQ(UserData::ModelIndex(), 0);

  controller_->ShowSelectModel();
  TickSeconds(1.5);
  ASSERT_TRUE(select_->IsCheckSelect());
  TapSheet(2);
  EXPECT_EQ(UserData::ModelIndex(), 2);
}

struct TearCase {
  float pixelsUp;
  bool tears;
  friend void PrintTo(const TearCase& c, std::ostream* os) { *os << c.pixelsUp << " pixels up"; }
};

class TearThresholdTest : public SelectModelTest, public ::testing::WithParamInterface<TearCase> {};

TEST_P(TearThresholdTest, TheSheetTearsOnlyOnceTheFingerIsMoreThan100PixelsUp) {
  OpenScreen();
  ChooseAndWaitForSwipe(0);
  SwipeUp(GetParam().pixelsUp);
  EXPECT_EQ(Sheet(0).IsTorn(), GetParam().tears);
  EXPECT_EQ(select_->IsCheckDrag(), !GetParam().tears);
}

INSTANTIATE_TEST_SUITE_P(SwipeDistances, TearThresholdTest,
                         ::testing::Values(TearCase{99.0f, false}, TearCase{100.0f, false},
                                           TearCase{101.0f, true}, TearCase{-150.0f, false}));

TEST_F(SelectModelTest, TearingFreesTheDollOntoTheStage) {
  OpenScreen();
  ChooseAndWaitForSwipe(2);
  ModelController* doll = select_->SelectedModel();
  ASSERT_NE(doll, nullptr);
  SwipeUp(150.0f);

  ASSERT_TRUE(Sheet(2).IsTorn());
  EXPECT_EQ(doll->transform().parent(), nullptr);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(doll->transform().position(), PaperTear::FREED_DOLL_POS, 1e-4f)));
  const float freed = Configs::MODEL_SCALE_SELECTED + Configs::MODEL_SCALE_BONUS;
  EXPECT_NEAR(doll->transform().localScale().x, freed, 1e-6f);
  // The tear animation ends by hiding the sheet.
  TickSeconds(1.2);
  EXPECT_FALSE(Sheet(2).gameObject().activeSelf());
}

TEST_F(SelectModelTest, TheDialogAfterTheTearHandsTheDollToTheLevel) {
  OpenScreen();
  ChooseAndWaitForSwipe(1);
  ModelController* doll = select_->SelectedModel();
  SwipeUp(150.0f);
  LiftFinger();
  ASSERT_FALSE(UserData::CheckUniqueKey(Configs::KEY_IS_PLAYED));

  // The first line starts two seconds after the tear, with the camera back
  // in the middle.
  TickSeconds(2.1);
  EXPECT_EQ(select_->CurrentDialog(), 0);
  EXPECT_EQ(cameraMoves_.back(), SelectModel::CAM_DIALOG_POS);

  // A tap closes the bubble at once; the next line follows.
  TapAt({540.0f, 960.0f});
  TickSeconds(1.0);
  EXPECT_EQ(select_->CurrentDialog(), 1);

  // The last line closes by itself once it has been read.
  TickSeconds(6.0);
  EXPECT_FALSE(select_->gameObject().activeSelf());
  EXPECT_EQ(controller_->CurrentModel(), doll);
  EXPECT_EQ(rt_.store().GetInt(std::string(Configs::KEY_IS_PLAYED), 0), 1);
  EXPECT_EQ(rt_.store().GetInt(std::string(Configs::SELECTED_MODEL_INDEX), -1), 1);
  // She goes up above the book at her stage size.
  TickSeconds(0.6);
  EXPECT_NEAR(doll->transform().localPosition().y, GameController::DOLL_BOOK_LOCAL_POS.y, 1e-3f);
  EXPECT_NEAR(doll->transform().localScale().x, Configs::MODEL_SCALE, 1e-4f);
}

TEST_F(SelectModelTest, SheetsAreMatchedByTheirIndexNotTheirPlaceOnScreen) {
  // No sheet for doll 0: the copies on screen are dolls 1 and 2.
  std::vector<PaperTearTemplate> templates(3);
  for (int i = 1; i < 3; ++i) {
    templates[static_cast<size_t>(i)].position = {-11.0f + 19.0f * static_cast<float>(i),
                                                  PaperTear::SLIDE_Y, 0.0f};
    templates[static_cast<size_t>(i)].build = [this, i](engine::Transform& parent) -> PaperTear& {
      engine::GameObject& sheet = rt_.world().CreateObject("Sheet" + std::to_string(i), &parent);
      sheet.SetActive(false);
      sheet.AddComponent<engine::BoxCollider>().setSize({8.0f, 13.0f, 0.5f});
      return sheet.AddComponent<PaperTear>();
    };
  }
  select_->SetPaperTemplates(std::move(templates));
  controller_->ShowSelectModel();
  TickSeconds(1.5);
  ASSERT_EQ(select_->Sheets().size(), 2u);
  PaperTear& dollTwo = Sheet(1);
  ASSERT_EQ(dollTwo.Index(), 2);

  select_->OnSelectDoll(dollTwo);
  TickSeconds(1.6);
  EXPECT_EQ(UserData::ModelIndex(), 2);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(dollTwo.transform().position(), PaperTear::CENTRE_POS, 1e-3f)))
      << "the chosen sheet comes to the centre";
  EXPECT_NEAR(Sheet(0).transform().position().y, PaperTear::FLY_OFF_Y, 1e-3f);
}

TEST_F(SelectModelTest, TheDialogPlaysByTheStoryRules) {
  // A pause, then a prop that shows at once with the line after it.
  engine::GameObject& prop = rt_.world().CreateObject("Prop", &select_->transform());
  prop.SetActive(false);
  ScriptedEvent pause;
  pause.ScriptType = ScriptedEvent::SCRIPT_TYPE::DELAY;
  pause.Duration = 1.0f;
  ScriptedEvent shown;
  shown.Target = &prop;
  shown.IsInstant = true;
  ASSERT_FALSE(select_->DialogSteps().empty());
  const ScriptedEvent line = select_->DialogSteps().front();  // the first line as built
  engine::GameObject& lineBubble = *line.Target.get();
  select_->SetScriptedEvents({pause, shown, line});
  OpenScreen();
  ChooseAndWaitForSwipe(0);
  SwipeUp(150.0f);
  LiftFinger();

  TickSeconds(2.0 + 0.9);  // the dialog starts two seconds after the tear
  EXPECT_FALSE(prop.activeSelf()) << "the pause holds";
  TickSeconds(0.2);
  EXPECT_TRUE(prop.activeSelf());
  EXPECT_TRUE(lineBubble.activeSelf()) << "the instant step let the line start";
  EXPECT_EQ(select_->CurrentDialog(), 2);
  EXPECT_TRUE(select_->gameObject().activeSelf()) << "the line has not been read yet";

  TapAt({540.0f, 960.0f});
  TickSeconds(1.0);
  EXPECT_FALSE(select_->gameObject().activeSelf());
  EXPECT_NE(controller_->CurrentModel(), nullptr);
}

TEST_F(SelectModelTest, PickMeBubblesShowWhenASheetCrossesTheMiddle) {
  OpenScreen();
  PaperTear& sheet = Sheet(1);
  ChatBox* bubble = sheet.ChatBox();
  ASSERT_NE(bubble, nullptr);
  // Sheet 1 starts right of the middle and drifts left at 6 units a second.
  ASSERT_GT(sheet.transform().position().x, 0.0f);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  const double toMiddle = sheet.transform().position().x / PaperTear::MOVE_SPEED;
  TickSeconds(toMiddle + 0.1);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_EQ(bubble->ShownText(), bubble->Line());
  // It stays up for 1.55 seconds.
  TickSeconds(1.6);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
