// The splash curtain that hides scene changes, and the interface flags the
// application manager relies on.

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameWorld.h"
#include "game/services/ServiceHub.h"
#include "game/services/VM_Data.h"
#include "game/ui/UIManager.h"
#include "services/remote_config/RemoteConfigData.h"
#include "tests/game/core/FakeServices.h"
#include "tests/game/core/GameContent.h"

namespace {

using game::UIManager;

// Drives the splash curtain of a UIManager that stands on a bare managers object with fake
// advertisements, without the rest of the start-up scene. ShowSplash covers or lifts, Frames lets
// the fade run, and the tests read the result from three places: the curtain's alpha, the callback
// counter and the banner calls in the log. A cover calls back at the end of its fade, a lift
// within the call itself. The remaining tests look at the starting flags, the fade length and the
// connection flag.
class UIManagerTest : public ::testing::Test {
 protected:
  UIManagerTest() {
    // The remote settings' defaults are content.
    rt.SetResources(game::testing::MakeGameResources());
    // The resources are set before this and the hub is given its advertisement service before the
    // UIManager is added, so both are in place when the manager comes up.
    engine::GameObject& managers = rt.world().CreateObject("Managers");
    managers.AddComponent<game::ServiceHub>().SetMediation(
        std::make_unique<game::testing::FakeMediation>(log));
    ui = &managers.AddComponent<UIManager>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  float CurtainAlpha() const { return ui->curtain()->alpha(); }

  engine::Runtime rt;
  // Built from the runtime's world, so it has to be declared after rt: members are initialized in
  // the order of their declaration.
  game::GameWorld gameWorld{rt.world()};
  game::testing::ServiceLog log;
  UIManager* ui = nullptr;
  int callbacks = 0;
};

TEST_F(UIManagerTest, TheCurtainStartsHiddenOnACanvasAboveEverything) {
  EXPECT_FALSE(ui->IsCurtainActive());
  ASSERT_NE(ui->canvas(), nullptr);
  EXPECT_EQ(ui->canvas()->renderMode(), engine::ui::CanvasRenderMode::ScreenOverlay);
  EXPECT_EQ(ui->canvas()->sortingOrder(), UIManager::CANVAS_SORTING_ORDER);
  const auto config = game::VM_Data::Config();
  ASSERT_NE(config, nullptr);
  const services::RemoteConfigData* fade = config->Find(UIManager::REMOTE_SPLASH_FADE);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(std::to_string(ui->splashFadeTenths()), fade->DefaultValue)
      << "never fetched, the fade is the remote settings' default";
  EXPECT_FALSE(ui->IsEnable());
  EXPECT_FALSE(ui->IsShowPopup());
  EXPECT_FALSE(ui->IsBlockConnection());
}

TEST_F(UIManagerTest, CoveringFadesInForHalfASecondThenCallsBack) {
  ui->ShowSplash(true, [this] { ++callbacks; });
  EXPECT_TRUE(ui->IsCurtainActive());
  EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
  EXPECT_EQ(log.bannerCalls, std::vector<bool>{false}) << "the banner hides under the curtain";
  // 15 frames are 0.25 s, the middle of the fade. With the 16 that follow it is 31 frames, about
  // 0.52 s and just past the end.
  Frames(15);
  EXPECT_EQ(callbacks, 0);
  EXPECT_GT(CurtainAlpha(), 0.2f);
  EXPECT_LT(CurtainAlpha(), 0.9f);
  Frames(16);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);
  EXPECT_TRUE(ui->IsCurtainActive()) << "the screen stays covered until it is lifted";
}

TEST_F(UIManagerTest, LiftingRemovesTheCurtainAndCallsBackAtOnce) {
  ui->ShowSplash(true, nullptr);
  // Lets the cover finish first, so that the lift starts from a closed curtain.
  Frames(40);
  ui->ShowSplash(false, [this] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(ui->IsCurtainActive());
  EXPECT_EQ(log.bannerCalls, (std::vector<bool>{false, true}));
}

TEST_F(UIManagerTest, ACoverAskedForWhileLiftingStays) {
  ui->ShowSplash(true, nullptr);
  Frames(40);
  // The new cover is requested from inside the lift's callback. The lift must be done with the
  // curtain before it calls back; hiding it afterwards would take away the cover just asked for.
  ui->ShowSplash(false, [this] { ui->ShowSplash(true, nullptr); });
  EXPECT_TRUE(ui->IsCurtainActive());
  Frames(40);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);
}

class NoFadeTest : public UIManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NoFadeTest, WithoutAFadeTheCallbackRunsAtOnceAndNothingElseChanges) {
  // Zero and a negative length both mean no fade, for covering and for lifting alike. No frame
  // passes in this test, so the callback has to run within ShowSplash.
  for (const int tenths : {0, -3}) {
    SCOPED_TRACE(tenths);
    // Both lengths share one fixture, so the counter starts again for each. The banner log is not
    // cleared: it must stay empty throughout.
    callbacks = 0;
    ui->SetSplashFadeTenths(tenths);
    ui->ShowSplash(GetParam(), [this] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(ui->IsCurtainActive());
    EXPECT_TRUE(log.bannerCalls.empty()) << "the banner is left alone";
  }
}

INSTANTIATE_TEST_SUITE_P(CoverAndLift, NoFadeTest, ::testing::Bool());

TEST_F(UIManagerTest, TheFadeLengthIsReadInTenthsOfASecond) {
  ui->SetSplashFadeTenths(20);
  ui->ShowSplash(true, [this] { ++callbacks; });
  // 20 tenths are 2 s, or 120 frames. After 100 the fade is still running, after 122 it is over.
  Frames(100);
  EXPECT_EQ(callbacks, 0);
  Frames(22);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(UIManagerTest, TheConnectionViewMarksItselfUp) {
  ui->ShowConnectionView();
  // No frame has passed, so the flag is raised by the call itself and not by an animation.
  EXPECT_TRUE(ui->IsBlockConnection());
}

}  // namespace
