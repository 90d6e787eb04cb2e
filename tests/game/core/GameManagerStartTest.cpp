// The start of a run: the first-level resets, the loading screen and how it
// closes (once, by whichever comes first), the consent step and the hand-over
// to doll selection or the home screen.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/app/GameSetup.h"
#include "game/core/EventType.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/services/UMPManager.h"
#include "tests/game/core/StartupFixture.h"

namespace {

namespace Configs = game::Configs;
using game::GameManager;
using game::UserData;
using game::testing::StartupTest;

// --- Creation ------------------------------------------------------------------------

struct ResetCase {
  int level;
  // True for level 1 alone; later levels must keep what the player has stored.
  bool resets;
};
// Printed by GoogleTest for a failing case, so it has to sit in the same namespace as ResetCase.
void PrintTo(const ResetCase& c, std::ostream* os) {
  *os << "level " << c.level << (c.resets ? ", resets" : ", keeps");
}

class FirstLevelResetTest : public StartupTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(FirstLevelResetTest, TutorialsRunAgainOnlyOnTheFirstLevel) {
  // The stored values go in before BuildStartup, because the reset happens while the manager is
  // being created. Each differs from its reset value (3 and 0, 2 and 0, 5 and 1), so a skipped
  // reset cannot pass unnoticed.
  UserData::SetCurrentLevel(GetParam().level);
  UserData::SetBookTutStage(3);
  UserData::SetModelIndex(2);
  UserData::SetStoryConsecutive(5);
  UserData::SetUniqueKey(Configs::KEY_IS_TUT_MAKEUP);

  BuildStartup();

  if (GetParam().resets) {
    EXPECT_EQ(UserData::BookTutStage(), 0);
    EXPECT_EQ(UserData::ModelIndex(), 0);
    // The story count restarts at 1, unlike the two values above, which go back to 0.
    EXPECT_EQ(UserData::StoryConsecutive(), 1);
    EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_IS_TUT_MAKEUP));
    EXPECT_TRUE(rt_.store().HasKey(Configs::KEY_IS_TUT_MAKEUP)) << "stored as 0, not deleted";
  } else {
    EXPECT_EQ(UserData::BookTutStage(), 3);
    EXPECT_EQ(UserData::ModelIndex(), 2);
    EXPECT_EQ(UserData::StoryConsecutive(), 5);
    EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_IS_TUT_MAKEUP));
  }
}

// Level 2 is the nearest one that keeps its data. Levels 10 and 11 cover numbers that begin with
// the digit 1 without being level 1.
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelResetTest,
                         ::testing::Values(ResetCase{1, true}, ResetCase{2, false},
                                           ResetCase{10, false}, ResetCase{11, false}),
                         [](const auto& tested) {
                           return "Level" + std::to_string(tested.param.level);
                         });

TEST_F(StartupTest, CreationFixesTheFrameRateAndKeepsTheManagersAcrossScenes) {
  // A value other than 60 goes in first, so the 60 read below must have been written during
  // creation.
  rt_.time().targetFrameRate = 30;
  BuildStartup();
  EXPECT_EQ(rt_.time().targetFrameRate, 60);
  EXPECT_TRUE(manager().IsHome());
  EXPECT_FALSE(manager().IsDoneLoading());

  // A scene load removes ordinary scene objects, so the three lookups below succeed only if their
  // object was marked to be kept.
  rt_.scenes().LoadScene(static_cast<int>(Configs::SCENE_INDEX::MAIN));
  rt_.Tick();
  EXPECT_NE(GameManager::Instance(), nullptr) << "the long-lived object survives the load";
  EXPECT_NE(game::UIManager::Instance(), nullptr);
  EXPECT_NE(game::ServiceHub::Instance(), nullptr);
}

// --- Closing the loading screen ----------------------------------------------------------

TEST_F(StartupTest, LoadingRunsFromTheFirstFrameAndTheMainSceneLoadsBehindIt) {
  BuildStartup();
  EXPECT_FALSE(manager().IsLoading()) << "the loading screen opens when the manager starts";
  Frames(1);
  EXPECT_TRUE(manager().IsLoading());
  // A started screen runs for LOADING_DURATION; before that it reports CREATED_DURATION, so this
  // also shows that the screen was really started.
  EXPECT_FLOAT_EQ(loading().duration(), game::Loading::LOADING_DURATION);
  EXPECT_FALSE(ui().IsEnable());
  // One second is enough for the main scene to come in but far short of the ten seconds the bar
  // takes, which is why loading must still be on.
  Frames(60);
  EXPECT_EQ(rt_.scenes().activeBuildIndex(), static_cast<int>(Configs::SCENE_INDEX::MAIN));
  EXPECT_TRUE(ui().IsEnable()) << "the interface takes input once the main scene is in";
  EXPECT_TRUE(manager().IsLoading()) << "the main scene does not end the loading screen";
}

struct RemoteFetchCase {
  bool appOpenMayShow;
  // The opposite of appOpenMayShow: if an ad may still appear, the loading screen stays up and
  // waits for it.
  bool endsLoading;
};
void PrintTo(const RemoteFetchCase& c, std::ostream* os) {
  *os << (c.appOpenMayShow ? "an app-open ad may show" : "no app-open ad may show");
}

class RemoteFetchTest : public StartupTest,
                        public ::testing::WithParamInterface<RemoteFetchCase> {};

TEST_P(RemoteFetchTest, RemoteConfigurationEndsLoadingOnlyWhenNoAppOpenAdMayShow) {
  // Set before start-up, so the fake advertising gives this answer from the beginning.
  log_.canShowAppOpen = GetParam().appOpenMayShow;
  BuildStartup();
  Frames(60);
  manager().EmitEvent(Configs::EVENT_TYPE::REMOTE_FETCHED);
  // With no ad possible the fetch closes the screen at once; otherwise the event leaves loading as
  // it was.
  EXPECT_EQ(manager().IsLoading(), !GetParam().endsLoading);
  if (GetParam().endsLoading) {
    EXPECT_FLOAT_EQ(loading().progressBar()->fillAmount(), 1.0f) << "the bar is shown full";
    EXPECT_TRUE(ui().IsCurtainActive()) << "the curtain comes down over the loading screen";
  }
}

INSTANTIATE_TEST_SUITE_P(AppOpenAds, RemoteFetchTest,
                         ::testing::Values(RemoteFetchCase{false, true},
                                           RemoteFetchCase{true, false}),
                         [](const auto& tested) {
                           // The parameter is a flag, so two fixed words are enough to keep the
                           // case names unique.
                           return tested.param.appOpenMayShow ? "MayShow" : "MayNotShow";
                         });

TEST_F(StartupTest, OnlyTheFirstCloseCountsAndDollSelectionOpensOnce) {
  BuildStartup();
  int selections = 0;
  // Subscribed before anything can close the screen, so the first hand-over is counted too.
  auto sub = manager().OnShowSelectModel().Subscribe([&] { ++selections; });
  Frames(60);

  manager().EmitEvent(Configs::EVENT_TYPE::REMOTE_FETCHED);  // no app-open ad: closes
  ASSERT_FALSE(manager().IsLoading());
  // Ten frames fall inside the half-second fade of the curtain, so the repeated closes below
  // arrive while the first hand-over is still in progress.
  Frames(10);
  manager().DoneLoading();                                   // the bar, later
  log_.appOpenFinished();                                    // the app-open ads, later still
  manager().EmitEvent(Configs::EVENT_TYPE::REMOTE_FETCHED);  // and a second fetch
  // Longer than the 30 frames of the fade, so a second hand-over would have shown up in the
  // counter by now.
  Frames(60);

  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(manager().IsDoneLoading());
  // Inactive objects are searched as well, so a null result means the screen was destroyed and not
  // merely hidden.
  EXPECT_EQ(manager().gameObject().GetComponentInChildren<game::Loading>(/*includeInactive=*/true),
            nullptr)
      << "the loading screen is gone, and its art with it";
  EXPECT_FALSE(ui().IsCurtainActive()) << "and the curtain is lifted";
  EXPECT_FALSE(manager().IsHome()) << "level 1 goes to doll selection, not home";
}

TEST_F(StartupTest, DoneLoadingBeforeTheLoadingScreenOpensDoesNothing) {
  BuildStartup();
  // No frame has run yet, so there is no loading to end. The call must not leave a mark either, or
  // the screen would fail to open on the first frame.
  manager().DoneLoading();
  EXPECT_FALSE(manager().IsLoading());
  Frames(1);
  EXPECT_TRUE(manager().IsLoading()) << "the loading screen still opens and runs";
  EXPECT_FALSE(ui().IsCurtainActive());
}

TEST_F(StartupTest, TheAppOpenAdsFinishingEndLoadingEarly) {
  BuildStartup();
  Frames(30);
  // Asserted rather than expected, because the next line calls it and an empty callback cannot be
  // called.
  ASSERT_TRUE(log_.appOpenFinished) << "the app-open ads were set up once consent settled";
  log_.appOpenFinished();
  // Half a second into a ten-second bar, so the callback alone can have ended loading.
  EXPECT_FALSE(manager().IsLoading());
}

TEST_F(StartupTest, ConsentPausesAroundItsDialogAndThenStartsTheAdvertising) {
  // Makes the fake consent step pause and resume the game. It is set before start-up because
  // consent runs within the first frame.
  log_.pauseAroundConsent = true;
  BuildStartup();
  Frames(1);
  EXPECT_EQ(log_.initializeMediationCalls, 1);
  EXPECT_TRUE(log_.appOpenFinished);
  // A pause that was not undone would leave the time scale at 0, and with it the loading bar
  // standing still.
  EXPECT_FLOAT_EQ(rt_.time().timeScale, 1.0f) << "resumed after the dialog";
}

TEST_F(StartupTest, AfterTheFirstLevelTheHomeScreenShowsBannerAndMediumRectangle) {
  // Any level past the first skips doll selection, so the selection counter has to stay at 0.
  UserData::SetCurrentLevel(3);
  BuildStartup();
  int selections = 0;
  auto sub = manager().OnShowSelectModel().Subscribe([&] { ++selections; });
  Frames(60);
  manager().DoneLoading();
  // The curtain needs 30 frames to fade before the home screen takes over; 40 leave a margin.
  Frames(40);
  EXPECT_EQ(selections, 0);
  EXPECT_TRUE(manager().IsHome());
  ASSERT_FALSE(log_.mrecCalls.empty());
  // The last request decides what the player sees, so earlier hide or show calls do not matter
  // here or for the banner.
  EXPECT_TRUE(log_.mrecCalls.back());
  ASSERT_FALSE(log_.bannerCalls.empty());
  EXPECT_TRUE(log_.bannerCalls.back());
}

// --- The whole start-up ----------------------------------------------------------------------

TEST(GameStartTest, TheLoadingScreenRunsTenSecondsThenTheCurtainLiftsOnDollSelection) {
  // Declared before the runtime that uses its data folder, so it is destroyed after it.
  game::testing::RunFolders folders;
  engine::Runtime rt(
      engine::RuntimeOptions{.headless = true, .seed = 3, .dataFolder = folders.data});
  // The world is named before GameSetup runs, because the one-instance lookups and the player data
  // search the named world.
  game::GameWorld gameWorld{rt.world()};
  rt.SetResources(game::testing::MakeGameResources());
  // The player answered the consent step in an earlier run; a first run's
  // dialog would hold the game (and the bar) until answered.
  rt.store().SetInt(game::UMPManager::CHOICE_KEY, game::UMPManager::ALLOWED);
  // Builds the game through its own set-up instead of the fixture. The manager's instance can be
  // looked up once this returns.
  game::GameSetup(rt).Start();
  GameManager& manager = *GameManager::Instance();
  int selections = 0;
  auto sub = manager.OnShowSelectModel().Subscribe([&] { ++selections; });

  // 590 frames are 9.83 s. The 12 after them make 602, or 10.03 s, just past the full bar.
  for (int i = 0; i < 590; ++i) rt.Tick();
  EXPECT_TRUE(manager.IsLoading()) << "still loading just before ten seconds";
  for (int i = 0; i < 12; ++i) rt.Tick();
  EXPECT_FALSE(manager.IsLoading()) << "the full bar ends loading after ten seconds";
  // Closing has two steps: IsLoading drops as soon as the bar is full, and IsDoneLoading rises
  // after the curtain has faded in over the screen.
  EXPECT_FALSE(manager.IsDoneLoading()) << "the screen is hidden only once the curtain covers it";

  for (int i = 0; i < 32; ++i) rt.Tick();  // the half-second fade
  EXPECT_TRUE(manager.IsDoneLoading());
  EXPECT_FALSE(game::UIManager::Instance()->IsCurtainActive());
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(rt.scenes().activeBuildIndex(), static_cast<int>(Configs::SCENE_INDEX::MAIN));
}

}  // namespace
