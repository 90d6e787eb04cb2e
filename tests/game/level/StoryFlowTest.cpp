// The level controller after the story: the level advances once however
// often it is asked, the win events follow the level number, the tenth
// story starts the cycle over, a home screen whose story is still to be
// played is never skipped by its continue, and the friend of a mid-story
// dress-up is never the player's own doll.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/StorageKeys.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/services/SDKManager.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/RecordingAnalytics.h"

namespace game {
namespace {

using testing::RecordingAnalytics;

// Each test saves a state into a fresh runtime's store through Start, drives the GameController
// with direct calls and ticks, then reads UserData, the recorded events and the indexes of the
// dolls made. The runtime is replaced on every Start, while stored_, events_ and madeDolls_ carry
// over, so a test that starts several times must set or clear what it relies on. resources_ is
// held outside the runtime because the story loader keeps using it through a plain pointer.
class StoryFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { resources_ = testing::MakeGameResources(); }

  // A level controller on `level` (the store set first, as a saved game).
  GameController& Start(int level, uint64_t seed = 7) {
    // A world is named once at a time: the last one goes first.
    gameWorld_.reset();
    rt_.reset();
    engine::RuntimeOptions options;
    // The seed fixes the runtime's random choices, so a failing pick can be repeated; the friend
    // test passes other seeds to reach different dolls.
    options.seed = seed;
    rt_ = std::make_unique<engine::Runtime>(options);
    gameWorld_ = std::make_unique<GameWorld>(rt_->world());
    engine::World& world = rt_->world();
    auto& sdk = world.CreateObject("Services").AddComponent<SDKManager>();
    sdk.SetAnalytics(std::make_unique<RecordingAnalytics>(events_));
    UserData::SetCurrentLevel(level);
    // Saved values go in before the controller is added, so its start already sees them. stored_
    // comes after SetCurrentLevel and would win if both wrote the same key.
    for (const auto& [key, value] : stored_) world.store().SetInt(key, value);
    auto& controller = world.CreateObject("GameController").AddComponent<GameController>();
    controller.SetStoryLoader(std::make_shared<StoryLoader>(resources_.get()));
    // Three dolls make 0, 1 and 2 the valid indexes, which the friend and stored-doll tests depend
    // on.
    controller.SetDollCount(3);
    controller.SetDollMaker([this, &world](int index) {
      madeDolls_.push_back(index);
      auto& doll =
          world.CreateObject("Doll" + std::to_string(index)).AddComponent<ModelController>();
      doll.SetModelIndex(index);
      return &doll;
    });
    // Six ticks let the controller start before a test touches it; events and dolls from that
    // start are already recorded on return.
    Seconds(0.1f);
    return controller;
  }

  void Seconds(float seconds) {
    // Counts 60 ticks to the second. Adding 0.5 rounds to the nearest tick, so 0.1 s gives 6.5,
    // cut to 6, and float error cannot lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_->Tick();
  }

  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), event));
  }

  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::Runtime> rt_;
  std::unique_ptr<GameWorld> gameWorld_;
  std::vector<std::pair<std::string, int>> stored_;
  std::vector<std::string> events_;
  std::vector<int> madeDolls_;
};

TEST_F(StoryFlowTest, ASkippedStoryAdvancesTheLevelOnceAndTheDiaryTurnsToTheNext) {
  GameController& controller = Start(4);
  ASSERT_NE(controller.CurrentStory(), nullptr) << "the home screen shows story 4";
  controller.SkipStory(false);
  controller.SkipStory(false);    // a second tap while the level advances
  controller.PrepareNextStory();  // and the diary's continue in the same moment
  EXPECT_EQ(UserData::CurrentLevel(), 5);
  // Level counts separately from the story number: nothing was stored for it, so it goes from 1 to
  // 2 while the story goes from 4 to 5.
  EXPECT_EQ(UserData::Level(), 2);
  EXPECT_EQ(Count("Finish_Story_4"), 1);
  controller.ProgressNextStory();  // the popup closed twice: the diary turns once
  Seconds(GameController::FLIP_PREPARE_SECONDS + GameController::FLIP_SECONDS + 0.2f);
  controller.ProgressNextStory();  // a late close after the turn changes nothing
  EXPECT_EQ(UserData::CurrentLevel(), 5);
  EXPECT_EQ(controller.CurrentStory(), nullptr) << "the played story goes once the diary turned";
  ASSERT_NE(controller.NextStory(), nullptr);
  EXPECT_EQ(controller.NextStory()->gameObject().name(), "Story5");
}

TEST_F(StoryFlowTest, TheContinueOfAHomeScreenEntersItsStoryInsteadOfSkippingIt) {
  GameController& controller = Start(2);
  controller.PrepareNextStory();
  EXPECT_EQ(UserData::CurrentLevel(), 2) << "a story not yet played is never passed";
  Seconds(0.2f);
  EXPECT_NE(controller.CurrentModel(), nullptr) << "the story was entered with the saved doll";
  EXPECT_EQ(Count("start_level_1"), 1);
}

TEST_F(StoryFlowTest, WinEventsFollowTheLevelNumber) {
  // The level number is stored apart from the story, which stays 3 throughout. 100 is the last
  // level here with a win event and 101 the first without.
  const struct {
    int level;
    bool win;
  } cases[] = {{1, true}, {20, true}, {21, true}, {100, true}, {101, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Start keeps old events; without this the second round would count Finish_Story_3 twice.
    events_.clear();
    stored_ = {{std::string(Configs::LEVEL), c.level}};
    GameController& controller = Start(3);
    controller.SkipStory(false);
    EXPECT_EQ(Count("win_level_" + std::to_string(c.level)), c.win ? 1 : 0);
    EXPECT_EQ(Count("Finish_Story_3"), 1) << "once per level, whatever the level number";
    EXPECT_EQ(UserData::Level(), c.level + 1);
  }
}

TEST_F(StoryFlowTest, TheTenthStoryStartsTheCycleOverWithItsStoryKeysCleared) {
  stored_ = {{"Start_Story_1", 1}, {"Finish_Story_1", 1}, {"Start_Story_10", 1}};
  GameController& controller = Start(10);
  controller.SkipStory(false);
  Seconds(0.2f);
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_EQ(UserData::ModelIndex(), 1);
  // Checks all ten stories, not just the keys stored above, since a key left over would count as
  // used in the new cycle.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_FALSE(UserData::CheckUniqueKey("Start_Story_" + std::to_string(n))) << n;
    EXPECT_FALSE(UserData::CheckUniqueKey("Finish_Story_" + std::to_string(n))) << n;
  }
  ASSERT_NE(controller.CurrentStory(), nullptr);
  EXPECT_EQ(controller.CurrentStory()->gameObject().name(), "Story1");
}

TEST_F(StoryFlowTest, AGameLeftBetweenTheTenthWinAndTheNewCycleStartsTheNewCycle) {
  stored_ = {{"Finish_Story_10", 1}};
  // Story 11 does not exist. No call follows Start, so the controller's own start must bring the
  // level back to 1 and clear the keys.
  GameController& controller = Start(11);
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_FALSE(UserData::CheckUniqueKey("Finish_Story_10"));
  ASSERT_NE(controller.CurrentStory(), nullptr);
  EXPECT_EQ(controller.CurrentStory()->gameObject().name(), "Story1");
}

TEST_F(StoryFlowTest, TheFriendOfAMidStoryDressUpIsEitherOtherDollNeverThePlayers) {
  std::set<int> friends;
  // The seeds are fixed, so the result is the same on every run; 24 of them give both other dolls
  // room to turn up.
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    stored_ = {{std::string(Configs::SELECTED_MODEL_INDEX), 1}};
    GameController& controller = Start(3, seed);
    // Drops dolls made by earlier rounds or by the start, leaving just the friend to count.
    madeDolls_.clear();
    controller.DressUpModelMidStory();
    ASSERT_EQ(madeDolls_.size(), 1u);
    EXPECT_NE(madeDolls_.front(), 1) << "seed " << seed;
    ASSERT_NE(controller.StoryModel(), nullptr);
    friends.insert(madeDolls_.front());
  }
  EXPECT_EQ(friends, (std::set<int>{0, 2}));
}

TEST_F(StoryFlowTest, AStoredDollOutsideTheDollListBringsTheFirstDoll) {
  // 7 lies beyond the last valid index, 2, and the controller falls back to 0 instead of asking
  // the maker for it.
  stored_ = {{std::string(Configs::SELECTED_MODEL_INDEX), 7}};
  GameController& controller = Start(2);
  controller.OnSelectStory();
  Seconds(0.2f);
  ASSERT_EQ(madeDolls_.size(), 1u);
  EXPECT_EQ(madeDolls_.front(), 0);
}

}  // namespace
}  // namespace game
