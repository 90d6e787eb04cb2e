// The autoplay plays through the pointer only: on the selection screen it
// finds a sheet on screen, taps it and swipes it open, and the screen reacts
// exactly as it does to a finger.

#include <gtest/gtest.h>

#include "game/autoplay/AutoPlayer.h"
#include "game/core/UserData.h"
#include "tests/game/selection/SelectionScene.h"

namespace game::test {
namespace {

class AutoPlayerTest : public SelectionScene {
 protected:
  // Ticks until `done` holds, at most `seconds` of game time.
  template <class Condition>
  bool TickUntil(Condition done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      Tick();
    }
    return done();
  }
};

TEST_F(AutoPlayerTest, ChoosesADollByTappingItsSheetAndTearsItOpenBySwiping) {
  AutoPlayer& player = rt_.world().CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  controller_->ShowSelectModel();

  ASSERT_TRUE(TickUntil([&] { return select_->SelectedPaper() != nullptr; }, 10.0))
      << "stuck at: " << player.Step();
  ASSERT_TRUE(player.ChosenDoll().has_value());
  EXPECT_EQ(select_->SelectedPaper()->Index(), *player.ChosenDoll());
  EXPECT_EQ(UserData::ModelIndex(), *player.ChosenDoll());

  PaperTear* sheet = select_->SelectedPaper();
  ASSERT_TRUE(TickUntil([&] { return sheet->IsTorn(); }, 5.0)) << "stuck at: " << player.Step();
  EXPECT_FALSE(player.Stuck());
}

TEST_F(AutoPlayerTest, SaysWhereItGotStuckWhenTheGameDoesNotGoOn) {
  // No selection screen is ever opened, so there is no sheet to tap.
  AutoPlayer& player = rt_.world().CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  ASSERT_TRUE(TickUntil([&] { return player.Stuck(); }, AutoPlayer::STEP_TIMEOUT_SECONDS + 1.0));
  EXPECT_EQ(player.Step(), "waiting for the doll sheets");
  EXPECT_FALSE(player.ChosenDoll().has_value());
}

TEST_F(AutoPlayerTest, AStuckRouteSaysWhichStepAndWhatItWaitedFor) {
  // A screen without a settings button: the second step of the route waits
  // for one in vain.
  AutoPlayer& player = rt_.world().CreateObject("AutoPlayer").AddComponent<AutoPlayer>();
  player.SetRoute({RouteStep::Settings, RouteStep::Story});
  ASSERT_TRUE(TickUntil([&] { return player.Stuck(); }, AutoPlayer::STEP_TIMEOUT_SECONDS + 1.0));
  EXPECT_FALSE(player.Finished());
  EXPECT_EQ(player.RouteIndex(), 0u);
  EXPECT_EQ(player.StuckReason(),
            "route step 1 of 2 (settings), while opening the settings: gave up waiting for the "
            "button BtnSetting on the screen");
}

}  // namespace
}  // namespace game::test
