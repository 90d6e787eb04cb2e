// The battle controller's counters and steps as the player meets them: the
// streak of battles and its analytics, the battle count's events, the
// interstitial from the third theme choice on, the dialog sets the judging
// uses (a missing line is skipped, its set still used), and the way back
// from makeup that needs a watched advertisement.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/BattleController.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/StorageKeys.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/makeup/MakeupKit.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using testing::BattleFixture;

int Count(const std::vector<std::string>& list, std::string_view item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class BattleFlowTest : public BattleFixture {};

TEST_F(BattleFlowTest, ABattleCountsItsStreakFromWhatWasPlayedLast) {
  struct Case {
    int lastScene;  // 0 nothing yet, 1 a story, 2 a battle
    int battleStreak;
    int storyStreak;
    int battleStreakAfter;
    int storyStreakAfter;
    bool favor;  // "Favor_battle" is logged now
  };
  const Case cases[] = {
      {0, 1, 1, 1, 1, false},  // the first thing ever played
      {1, 4, 3, 1, 1, false},  // after a story both streaks start over
      {2, 1, 1, 2, 1, false},  // the second battle in a row
      {2, 2, 1, 3, 1, true},   // the third in a row is a favourite
      {2, 5, 1, 6, 1, true},
  };
  for (const Case& c : cases) {
    stored_ = {{std::string(Configs::LAST_SCENE), c.lastScene},
               {std::string(Configs::BATTLE_CONSECUTIVE), c.battleStreak},
               {std::string(Configs::STORY_CONSECUTIVE), c.storyStreak}};
    events_.clear();
    Start();
    EXPECT_EQ(Stored(Configs::LAST_SCENE), 2) << "last scene " << c.lastScene;
    EXPECT_EQ(Stored(Configs::BATTLE_CONSECUTIVE), c.battleStreakAfter)
        << "last scene " << c.lastScene << ", streak " << c.battleStreak;
    EXPECT_EQ(Stored(Configs::STORY_CONSECUTIVE), c.storyStreakAfter);
    EXPECT_EQ(Count(events_, "Favor_battle"), c.favor ? 1 : 0) << "streak " << c.battleStreak;
  }
}

TEST_F(BattleFlowTest, FavorBattleIsLoggedOnlyOnce) {
  stored_ = {{std::string(Configs::LAST_SCENE), 2},
             {std::string(Configs::BATTLE_CONSECUTIVE), 2},
             {std::string(Configs::KEY_FAVOR_BATTLE), 1}};
  Start();
  EXPECT_EQ(Stored(Configs::BATTLE_CONSECUTIVE), 3);
  EXPECT_EQ(Count(events_, "Favor_battle"), 0);
}

TEST_F(BattleFlowTest, TheFirstFiveBattlesLogTheirSetUp) {
  const std::pair<int, const char*> cases[] = {
      {0, "Setup_battle_1"}, {4, "Setup_battle_5"}, {5, nullptr}, {-3, "Setup_battle_1"}};
  for (const auto& [before, event] : cases) {
    stored_ = {{std::string(Configs::BATTLE_COUNT), before}};
    events_.clear();
    Start();
    // A damaged negative count reads as no battle yet.
    EXPECT_EQ(Stored(Configs::BATTLE_COUNT), std::max(before, 0) + 1) << "count " << before;
    const auto setups = std::count_if(events_.begin(), events_.end(), [](const std::string& e) {
      return e.rfind("Setup_battle_", 0) == 0;
    });
    if (event) {
      EXPECT_EQ(setups, 1);
      EXPECT_EQ(Count(events_, event), 1) << "count " << before;
    } else {
      EXPECT_EQ(setups, 0) << "count " << before;
    }
  }
}

TEST_F(BattleFlowTest, EveryThemeChoiceFromTheThirdOnAsksForAnInterstitial) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
  for (const auto& [choicesBefore, asks] : cases) {
    stored_ = {{std::string(Configs::BATTLE_ADS), choicesBefore}};
    requests_.clear();
    Start();
    battle_->LoadBattleTheme({2, 1});
    battle_->RevealBgSelector();
    battle_->SelectTheme(1);
    battle_->SelectTheme(0);  // a second tap chooses nothing more
    EXPECT_EQ(Stored(Configs::BATTLE_ADS), choicesBefore + 1);
    EXPECT_EQ(battle_->SelectedThemeIndex(), 1);
    EXPECT_EQ(Count(requests_, "interstitial battle_theme_choice"), asks ? 1 : 0)
        << "choices before " << choicesBefore;
  }
}

TEST_F(BattleFlowTest, TheSpinnerLandsOnAnOpponentAndTheChosenDollGoesToTheBook) {
  Start();
  ChooseSide(1);
  EXPECT_EQ(battle_->CurrentStep(), 1);
  const std::vector<std::string>& names = battle_->BotNames();
  EXPECT_NE(std::find(names.begin(), names.end(), battle_->BotName()), names.end());
  ModelController* doll = battle_->CurrentModel();
  ASSERT_NE(doll, nullptr);
  Seconds(BattleController::DOLL_TO_BOOK_SECONDS + 0.1f);
  EXPECT_EQ(doll->transform().position(), BattleController::DOLL_BOOK_POS);
  EXPECT_FLOAT_EQ(doll->transform().localScale().x, Configs::MODEL_SCALE);
}

TEST_F(BattleFlowTest, BackFromMakeupWithADeclinedAdvertisementChangesNothing) {
  Start();
  ChooseSide(0);
  StartMakeup();
  ASSERT_EQ(battle_->CurrentStep(), 2);
  ASSERT_TRUE(kit_->IsEnable());
  ModelController* doll = battle_->CurrentModel();
  grantReward_ = false;
  battle_->BacktrackStep();
  Seconds(BattleController::HIDE_MAKEUP_SECONDS + 0.5f);
  EXPECT_EQ(battle_->CurrentStep(), 2);
  EXPECT_TRUE(kit_->IsEnable());
  EXPECT_TRUE(kit_->gameObject().activeSelf());
  EXPECT_EQ(doll->transform().position(), BattleController::DOLL_MAKEUP_POS);
  EXPECT_EQ(requests_.back(), "rewarded battle_back_to_book");
}

TEST_F(BattleFlowTest, BackFromMakeupWithAWatchedAdvertisementReturnsToTheBook) {
  Start();
  ChooseSide(0);
  StartMakeup();
  ModelController* doll = battle_->CurrentModel();
  grantReward_ = true;
  battle_->BacktrackStep();
  EXPECT_EQ(battle_->CurrentStep(), 1);
  Seconds(BattleController::HIDE_MAKEUP_SECONDS + BattleController::DOLL_BACK_SECONDS + 0.3f);
  EXPECT_FALSE(kit_->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(doll->transform().localScale().x, Configs::MODEL_SCALE);
  EXPECT_EQ(doll->transform().localPosition(), BattleController::DOLL_BOOK_POS);
}

TEST_F(BattleFlowTest, TheJudgingUsesTwoDialogSetsWhetherOrNotTheirLinesExist) {
  // This world has no battle lines at all: each is skipped, its set used.
  const std::pair<int, int> cases[] = {{1, 3}, {4, 6}, {9, 1}, {10, 2}, {0, 3}, {14, 2}};
  for (const auto& [before, after] : cases) {
    stored_ = {{std::string(Configs::CURRENT_DIALOG_SET), before}};
    Start();
    ChooseSide(0);
    StartMakeup();
    battle_->ProgressBattle();
    Seconds(BattleController::HIDE_MAKEUP_SECONDS + BattleController::DOLL_BACK_SECONDS + 0.2f);
    EXPECT_TRUE(battle_->IsJudging());
    EXPECT_EQ(Stored(Configs::CURRENT_DIALOG_SET), before)
        << "nothing is said before the dolls face each other";
    Seconds(4.0f);
    EXPECT_EQ(Stored(Configs::CURRENT_DIALOG_SET), after) << "set " << before;
  }
}

}  // namespace
}  // namespace game
