// The first level opens doll selection once the game has started, whichever
// comes first: the loading screen closing or the main scene being there.
// With a curtain that fades in no time, the loading screen can close before
// the main scene exists; the level must still open its selection.

#include <gtest/gtest.h>

#include <ostream>

#include "game/level/GameController.h"
#include "game/selection/SelectModel.h"
#include "tests/game/level/MainSceneStartup.h"

namespace game::testing {
namespace {

struct StartOrder {
  const char* name;
  int splashFadeTenths;
  bool loadingClosesFirst;  // before the main scene exists

  friend void PrintTo(const StartOrder& c, std::ostream* os) { *os << c.name; }
};

class FirstLevelStartTest : public MainSceneStartup,
                            public ::testing::WithParamInterface<StartOrder> {};

TEST_P(FirstLevelStartTest, DollSelectionOpensOnce) {
  ui().SetSplashFadeTenths(GetParam().splashFadeTenths);
  Frames(1);  // the managers start: the main scene is on its way
  ASSERT_TRUE(log_.appOpenFinished);
  if (GetParam().loadingClosesFirst) {
    ASSERT_EQ(GameController::Instance(), nullptr) << "the main scene is not there yet";
    log_.appOpenFinished();
  } else {
    Frames(60);
    ASSERT_NE(GameController::Instance(), nullptr);
    log_.appOpenFinished();
  }
  Frames(120);

  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  SelectModel* selection = controller->GetSelectModel();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(manager().IsDoneLoading());
  EXPECT_TRUE(selection->gameObject().activeSelf());
  EXPECT_TRUE(selection->IsCheckSelect());
  EXPECT_EQ(selection->Sheets().size(), 3u) << "one sheet per doll: the screen opened once";
}

INSTANTIATE_TEST_SUITE_P(
    Orders, FirstLevelStartTest,
    ::testing::Values(StartOrder{"LoadingClosesBeforeTheSceneWithoutAFade", 0, true},
                      StartOrder{"LoadingClosesBeforeTheSceneWithAFade", 5, true},
                      StartOrder{"TheSceneIsThereFirst", 5, false},
                      StartOrder{"TheSceneIsThereFirstWithoutAFade", 0, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game::testing
