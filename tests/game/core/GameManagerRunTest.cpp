// The application manager during play: the connection check, scene loads,
// pausing, the global events' follow-ups, the doll-house badge and the
// delayed medium rectangle.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/Scheduler.h"
#include "game/audio/SFXManager.h"
#include "game/core/EventType.h"
#include "game/core/SceneIndex.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "tests/game/core/StartupFixture.h"

namespace {

namespace Configs = game::Configs;
using game::UserData;
using game::testing::FakeDevice;
using game::testing::StartupTest;

// Brings the start-up scene up for play. Tests flip online_ after SetUp and expect the next poll
// to notice, so the fake device has to read this very member and not a copy taken at construction.
class PlayTest : public StartupTest {
 protected:
  void SetUp() override {
    // The device goes in before the scene is built, so the managers find the fake network from
    // their first frame.
    rt_.SetDevice(std::make_unique<FakeDevice>(online_));
    BuildStartup();
    // The loading screen opens on the first frame, so each test here begins with loading already
    // under way.
    Frames(1);
  }
  bool online_ = true;
};

// --- Connection check -----------------------------------------------------------------

TEST_F(PlayTest, EquippingSeveralItemsLeavesExactlyOneCheckRunning) {
  // The manager exposes just the latest handle, so each one is saved here before the next call
  // replaces it.
  std::vector<engine::RoutineHandle> checks;
  for (int i = 0; i < 4; ++i) {
    manager().connection().CheckConnection();
    checks.push_back(manager().connection().connectionCheck());
    Frames(2);
  }
  // Stops one short of the end, because the last check is the one that must still run. Writing i +
  // 1 < size() also avoids the unsigned wrap that size() - 1 would give on an empty list.
  for (size_t i = 0; i + 1 < checks.size(); ++i) {
    EXPECT_FALSE(rt_.scheduler().IsRunning(checks[i])) << "check " << i << " was replaced";
  }
  EXPECT_TRUE(rt_.scheduler().IsRunning(checks.back()));
  EXPECT_EQ(manager().connection().connectionCheck(), checks.back());
}

TEST_F(PlayTest, LoadingASceneStopsTheCheck) {
  manager().connection().CheckConnection();
  // The handle is copied before the load, since afterwards the manager's own handle is empty and
  // could not be used to ask the scheduler.
  const engine::RoutineHandle check = manager().connection().connectionCheck();
  manager().LoadScene(Configs::SCENE_INDEX::BATTLE);
  EXPECT_FALSE(rt_.scheduler().IsRunning(check));
  EXPECT_FALSE(manager().connection().connectionCheck());
}

TEST_F(PlayTest, TheLostConnectionViewShowsOnceWhileTheNetworkIsGone) {
  manager().connection().CheckConnection();
  // Ten frames are about 0.17 s, long enough for several polls 0.05 s apart to find the network
  // up.
  Frames(10);
  EXPECT_FALSE(ui().IsBlockConnection()) << "online: nothing to show";

  online_ = false;
  Frames(4);  // the next poll, 0.05 s later
  EXPECT_TRUE(ui().IsBlockConnection());

  // The view is up; closing it clears the flag, and the next poll shows it again.
  ui().SetIsBlockConnection(false);
  // A poll comes every 3 frames at 60 frames a second, so 4 frames are sure to contain one.
  Frames(4);
  EXPECT_TRUE(ui().IsBlockConnection());
}

TEST_F(PlayTest, AStoppedCheckNoLongerLooks) {
  manager().connection().CheckConnection();
  manager().connection().StopCheckConnection();
  online_ = false;
  // Without the stop, about three polls would fall in these ten frames and the view would come up.
  Frames(10);
  EXPECT_FALSE(ui().IsBlockConnection());
}

// --- Scene loads ------------------------------------------------------------------------

TEST_F(PlayTest, TheCallbackRunsHalfAGameSecondAfterTheSceneIsIn) {
  int frames = 0;
  bool called = false;
  manager().LoadScene(Configs::SCENE_INDEX::BATTLE, [&] { called = true; });
  // The limit of 120 frames turns a callback that never comes into a failed assertion instead of
  // an endless loop.
  while (!called && frames < 120) {
    rt_.Tick();
    ++frames;
  }
  ASSERT_TRUE(called);
  EXPECT_EQ(rt_.scenes().activeBuildIndex(), static_cast<int>(Configs::SCENE_INDEX::BATTLE));
  EXPECT_GE(frames, 30) << "half a second of settling";
  // The wait itself takes 30 frames at 60 a second. The four spare frames leave room for the load
  // and for the routine to resume.
  EXPECT_LE(frames, 34);
}

TEST_F(PlayTest, APausedGameDelaysTheSceneCallback) {
  bool called = false;
  manager().LoadScene(Configs::SCENE_INDEX::BATTLE, [&] { called = true; });
  // The pause comes after the load was requested, so it is the wait before the callback that gets
  // held up.
  manager().PauseGame(true);
  Frames(120);
  EXPECT_FALSE(called) << "the wait is in game time";
  manager().PauseGame(false);
  // Two seconds of paused frames counted for nothing, so the half second still has to pass: 30
  // frames, with 10 to spare.
  Frames(40);
  EXPECT_TRUE(called);
}

// --- Pause ------------------------------------------------------------------------------

TEST_F(PlayTest, PausingStopsGameTimeAndHoldsOnlyTheVoiceAndPropSounds) {
  game::SFXManager* sfx = game::SFXManager::Instance();
  ASSERT_NE(sfx, nullptr) << "the sound manager is on the start-up scene's object";
  // Music, voice and props each get something to play first; a pause can only be seen on a source
  // that is playing.
  sfx->SetUpMusicBg(0);
  sfx->PlayDialog(sfx->listSound()[0]);
  sfx->PlayScriptedAudio(sfx->listSound()[1]);
  manager().PauseGame(true);
  EXPECT_FLOAT_EQ(rt_.time().timeScale, 0.0f);
  // Played while the game is already paused, to show that effects still start when game time
  // stands still.
  sfx->PlaySound(Configs::SOUND_INDEX::FLIP);
  EXPECT_FALSE(rt_.audio().paused()) << "never the whole mix";
  EXPECT_TRUE(rt_.audio().voice().isPaused());
  EXPECT_TRUE(rt_.audio().props().isPaused());
  EXPECT_TRUE(rt_.audio().music().isPlaying());
  EXPECT_TRUE(rt_.audio().effects().isPlaying());
  manager().PauseGame(false);
  EXPECT_FLOAT_EQ(rt_.time().timeScale, 1.0f);
  EXPECT_TRUE(rt_.audio().voice().isPlaying());
  EXPECT_TRUE(rt_.audio().props().isPlaying());
}

TEST_F(PlayTest, TheSoundSwitchReachesTheSoundManagerThroughTheAudioEvent) {
  game::SFXManager* sfx = game::SFXManager::Instance();
  ASSERT_NE(sfx, nullptr);
  // Writing the setting only stores it. The sound manager keeps its old volume until AUDIO_CHANGED
  // makes it read the setting again.
  UserData::SetIsSound(false);
  EXPECT_FLOAT_EQ(sfx->volume(), 1.0f) << "only the event tells it";
  manager().EmitEvent(Configs::EVENT_TYPE::AUDIO_CHANGED);
  EXPECT_FLOAT_EQ(sfx->volume(), 0.0f);
  EXPECT_FLOAT_EQ(rt_.audio().voice().volume(), 0.0f);
  EXPECT_FLOAT_EQ(rt_.audio().props().volume(), 0.0f);
  UserData::SetIsSound(true);
  manager().EmitEvent(Configs::EVENT_TYPE::AUDIO_CHANGED);
  EXPECT_FLOAT_EQ(rt_.audio().voice().volume(), 1.0f);
}

TEST_F(PlayTest, TheStartUpSceneGivesTheSoundManagerEveryClip) {
  const game::SFXManager* sfx = game::SFXManager::Instance();
  ASSERT_NE(sfx, nullptr);
  // Clips are looked up by casting SOUND_INDEX to a position, so the list needs one entry per
  // index and in the same order. The name check on PAPER_TEAR below would catch a list that is
  // complete but shifted.
  ASSERT_EQ(sfx->listSound().size(), static_cast<size_t>(Configs::SOUND_INDEX_COUNT));
  for (const auto& clip : sfx->listSound()) ASSERT_NE(clip, nullptr);
  EXPECT_EQ(sfx->listSound()[static_cast<int>(Configs::SOUND_INDEX::PAPER_TEAR)]->name(),
            "22_paper_tear.wav");
  EXPECT_EQ(sfx->listBg().size(), 3u);
  EXPECT_FALSE(sfx->listStarSFX().empty());
}

// --- Global events' follow-ups ------------------------------------------------------------

TEST_F(PlayTest, ACoinWriteRefreshesTheCoinDisplayAfterTheSubscribers) {
  int seenBySubscriber = -1;
  // The subscriber reads the display while the event is still being delivered, so it sees the old
  // 0. The 250 appears once the subscribers have returned.
  auto sub = manager().OnCoinChanged().Subscribe([&] { seenBySubscriber = ui().shownCoin(); });
  UserData::SetCoin(250);
  EXPECT_EQ(ui().shownCoin(), 250);
  EXPECT_EQ(seenBySubscriber, 0) << "the display refreshes after the subscribers ran";
}

TEST_F(PlayTest, AResetBroadcastChangesNothing) {
  int calls = 0;
  // Both subscriptions add to one counter, so a zero rules out a reset callback and a win callback
  // together.
  std::vector<engine::Subscription> subs;
  subs.push_back(manager().OnReset().Subscribe([&] { ++calls; }));
  subs.push_back(manager().OnPlayerWin().Subscribe([&] { ++calls; }));
  const bool wasLoading = manager().IsLoading();
  manager().EmitEvent(Configs::EVENT_TYPE::RESET);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(manager().IsLoading(), wasLoading);
  EXPECT_EQ(ui().shownCoin(), 0);
}

// --- Home screen --------------------------------------------------------------------------

struct BadgeCase {
  int level;
  int unlockLevel;
  // Expected when level >= unlockLevel: level 2 with room 2 shows the badge, level 1 with room 2
  // does not.
  bool shown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadgeCase. Failures then print the two levels instead of raw bytes.
void PrintTo(const BadgeCase& c, std::ostream* os) {
  *os << "level " << c.level << ", next room at " << c.unlockLevel;
}

// WithParamInterface adds the parameter to an existing fixture, so these cases keep the SetUp of
// PlayTest.
class DollHouseBadgeTest : public PlayTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(DollHouseBadgeTest, TheBadgeShowsOnceTheLevelOpensTheNextRoom) {
  engine::GameObject& badge = rt_.world().CreateObject("Noti");
  // Both levels are stored before the badge is handed over, because SetDollHouseBadge decides at
  // once whether to show it.
  UserData::SetCurrentLevel(GetParam().level);
  UserData::SetLevelUnLockNextRoom(GetParam().unlockLevel);
  manager().dollHouseBadge().SetDollHouseBadge(&badge);
  EXPECT_EQ(badge.activeSelf(), GetParam().shown);
  // The direct switch ignores the levels. Passing the opposite of the current state makes it a
  // real change in each case, shown or hidden.
  manager().dollHouseBadge().ActiveNotiDollHouse(!GetParam().shown);
  EXPECT_EQ(badge.activeSelf(), !GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, DollHouseBadgeTest,
                         ::testing::Values(BadgeCase{1, 2, false}, BadgeCase{2, 2, true},
                                           BadgeCase{5, 3, true}, BadgeCase{4, 6, false}),
                         [](const auto& tested) {
                           // Gives names such as Level1Room2. GoogleTest needs them unique and
                           // made of letters, digits and underscores.
                           return "Level" + std::to_string(tested.param.level) + "Room" +
                                  std::to_string(tested.param.unlockLevel);
                         });

TEST_F(PlayTest, SkippingAStoryMovesOnOneLevel) {
  UserData::SetCurrentLevel(4);
  manager().OnClickSkipStory();
  EXPECT_EQ(UserData::CurrentLevel(), 5);
}

TEST_F(PlayTest, TheMediumRectangleShowsThreeGameSecondsLater) {
  // Drops whatever start-up has already recorded, so the single call counted below belongs to this
  // request.
  log_.mrecCalls.clear();
  manager().ads().CheckShowMrect();
  // 175 frames are 2.92 s and the next 10 bring it to 3.08 s, so the two checks sit on either side
  // of the three-second mark.
  Frames(175);
  EXPECT_TRUE(log_.mrecCalls.empty());
  Frames(10);
  ASSERT_EQ(log_.mrecCalls.size(), 1u);
  EXPECT_TRUE(log_.mrecCalls.front());
  EXPECT_EQ(manager().ads().GetAOA(), &game::ServiceHub::Instance()->appOpenAds());
}

}  // namespace
