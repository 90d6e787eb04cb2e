// The numbers and key names that leave the program (saved data, scene build
// indexes, the sound clip table, slot arrays) must never drift.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/core/MakeUpType.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/SceneIndex.h"
#include "game/core/SoundIndex.h"
#include "game/core/StorageKeys.h"
#include "game/core/Stories.h"
#include "game/dollhouse/DollHouseKinds.h"
#include "game/wardrobe/SlotId.h"

namespace {

namespace Configs = game::Configs;

// Compares constants from the configuration headers with literals typed out by hand, so a change
// to a stored or indexed value fails here instead of passing unnoticed. The larger tests build a
// table of actual and expected values and loop over it with EXPECT_EQ, which carries on after a
// mismatch and so lists every wrong row in one run. Nothing is shared between the tests and no
// runtime is started. An expected value must stay a literal: one taken from Configs would move
// along with the constant it guards.
struct NumberCase {
  // Printed when a row fails, because the two integers alone would not tell which constant moved.
  const char* name;
  int actual;
  int expected;
};

// SLOT_ID is covered number by number from 0 to 15, with SLOT_ID_COUNT one past the last. The
// other large enumerations are only sampled, so inserting an entry before a sample shifts it and
// fails, while swapping two unlisted entries goes unseen. Add a row for an enumerator whose own
// number matters.
TEST(ConfigsTest, StoredAndIndexedEnumerationValuesAreFixed) {
  // The casts bring enumerators of different types into one int column; the counts and the LAYER_
  // values already fit without one.
  const std::vector<NumberCase> cases = {
      {"SCENE_INDEX::LOAD", static_cast<int>(Configs::SCENE_INDEX::LOAD), 0},
      {"SCENE_INDEX::MAIN", static_cast<int>(Configs::SCENE_INDEX::MAIN), 1},
      {"SCENE_INDEX::BATTLE", static_cast<int>(Configs::SCENE_INDEX::BATTLE), 2},
      {"SLOT_ID::HEAD", static_cast<int>(Configs::SLOT_ID::HEAD), 0},
      {"SLOT_ID::HAIR", static_cast<int>(Configs::SLOT_ID::HAIR), 1},
      {"SLOT_ID::EYES", static_cast<int>(Configs::SLOT_ID::EYES), 2},
      {"SLOT_ID::LIPS", static_cast<int>(Configs::SLOT_ID::LIPS), 3},
      {"SLOT_ID::UPPER", static_cast<int>(Configs::SLOT_ID::UPPER), 4},
      {"SLOT_ID::LOWER", static_cast<int>(Configs::SLOT_ID::LOWER), 5},
      {"SLOT_ID::SHOE", static_cast<int>(Configs::SLOT_ID::SHOE), 6},
      {"SLOT_ID::CHEEK", static_cast<int>(Configs::SLOT_ID::CHEEK), 7},
      {"SLOT_ID::PROP_CENTER", static_cast<int>(Configs::SLOT_ID::PROP_CENTER), 8},
      {"SLOT_ID::PROP_LEFT", static_cast<int>(Configs::SLOT_ID::PROP_LEFT), 9},
      {"SLOT_ID::PROP_RIGHT", static_cast<int>(Configs::SLOT_ID::PROP_RIGHT), 10},
      {"SLOT_ID::PROP_HAND", static_cast<int>(Configs::SLOT_ID::PROP_HAND), 11},
      {"SLOT_ID::INSHIRT", static_cast<int>(Configs::SLOT_ID::INSHIRT), 12},
      {"SLOT_ID::OUTSHIRT", static_cast<int>(Configs::SLOT_ID::OUTSHIRT), 13},
      {"SLOT_ID::EYELASH", static_cast<int>(Configs::SLOT_ID::EYELASH), 14},
      {"SLOT_ID::HAND", static_cast<int>(Configs::SLOT_ID::HAND), 15},
      {"SLOT_ID_COUNT", Configs::SLOT_ID_COUNT, 16},
      {"MAKE_UP_TYPE::EYELASH", static_cast<int>(Configs::MAKE_UP_TYPE::EYELASH), 3},
      {"TYPE_LOCK::COIN", static_cast<int>(Configs::TYPE_LOCK::COIN), 2},
      {"TYPE_ITEM_DOLL_HOUSE::TOILET", static_cast<int>(Configs::TYPE_ITEM_DOLL_HOUSE::TOILET), 1},
      {"TYPE_ITEM_DOLL_HOUSE::SOFA", static_cast<int>(Configs::TYPE_ITEM_DOLL_HOUSE::SOFA), 10},
      {"TYPE_ITEM_DOLL_HOUSE::HOUSE", static_cast<int>(Configs::TYPE_ITEM_DOLL_HOUSE::HOUSE), 13},
      {"TYPE_ITEM_DOLL_HOUSE::PLANT", static_cast<int>(Configs::TYPE_ITEM_DOLL_HOUSE::PLANT), 21},
      {"BOOLEAN::TRUE", static_cast<int>(Configs::BOOLEAN::TRUE), 1},
      {"SOUND_INDEX::BUTTON", static_cast<int>(Configs::SOUND_INDEX::BUTTON), 0},
      {"SOUND_INDEX::SCORE_NORMAL", static_cast<int>(Configs::SOUND_INDEX::SCORE_NORMAL), 14},
      {"SOUND_INDEX::SCORE_MEDIUM", static_cast<int>(Configs::SOUND_INDEX::SCORE_MEDIUM), 15},
      {"SOUND_INDEX::HAND_JIGGLE", static_cast<int>(Configs::SOUND_INDEX::HAND_JIGGLE), 26},
      {"SOUND_INDEX::REWARD_APPEAR", static_cast<int>(Configs::SOUND_INDEX::REWARD_APPEAR), 27},
      // The clip table holds one clip per cue; REWARD_APPEAR is the 28th.
      {"SOUND_INDEX_COUNT", Configs::SOUND_INDEX_COUNT, 28},
      {"LAYER_UI", Configs::LAYER_UI, 5},
      {"LAYER_UI_OVERLAY", Configs::LAYER_UI_OVERLAY, 11},
      {"LAYER_MODEL", Configs::LAYER_MODEL, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// Levels count from 1, so for positive ones the story is (level - 1) % 10 + 1: level 10 gives 9 +
// 1 = 10 and level 11 gives 0 + 1 = 1. A bare level % 10 would turn 10 and 20 into story 0. Levels
// below 1 need their own handling, as that formula would give 0 for level 0 and -7 for level -7,
// where story 1 is expected.
TEST(ConfigsTest, LevelsCycleThroughTheTenStories) {
  const std::vector<std::pair<int, int>> levelToStory = {
      {1, 1}, {2, 2}, {10, 10}, {11, 1}, {12, 2}, {20, 10}, {21, 1}, {101, 1}, {0, 1}, {-7, 1},
  };
  for (const auto& [level, story] : levelToStory) {
    EXPECT_EQ(Configs::StoryIndexForLevel(level), story) << "level " << level;
  }
}

// A value saved under one key cannot be found under another, so a respelled key loses what players
// have stored. The spellings follow no single style (IsSound, languageId, index_unlock, some
// ending in _Q7) and must not be tidied up. CAPTURE_DOLL and PREFIX_DATA_UNLOCK are both expected
// to be "Unlock_", so the table does not promise that keys differ from each other.
TEST(ConfigsTest, StorageKeyNamesMatchTheSavedData) {
  // Both sides are string_view, so the comparison is by characters and not by the address of a
  // literal.
  const std::vector<std::pair<std::string_view, std::string_view>> keys = {
      {Configs::CURRENT_LEVEL, "Qira7_CurrentLevel"},
      {Configs::LEVEL, "Level"},
      {Configs::SELECTED_MODEL_INDEX, "SelectedModelIndex_Q7"},
      {Configs::BOOK_TUT_STAGE, "BookTutStage_Q7"},
      {Configs::COIN, "Coin"},
      {Configs::IS_SOUND, "IsSound"},
      {Configs::IS_MUSIC, "IsMusic"},
      {Configs::IS_VIBRATE, "IsVibrate"},
      {Configs::LANGUAGE_ID, "languageId"},
      {Configs::CHECK_LANGUAGE, "checkLanguage"},
      {Configs::STORY_CONSECUTIVE, "StoryConsecutive"},
      {Configs::BATTLE_CONSECUTIVE, "BattleConsecutive"},
      {Configs::LAST_SCENE, "LastScene"},
      {Configs::BATTLE_COUNT, "BattleCount"},
      {Configs::CURRENT_DIALOG_SET, "CurrentDialogSet"},
      {Configs::BATTLE_ADS, "Battle_Ads"},
      {Configs::LAST_RATE_LEVEL, "LastRateLevel"},
      {Configs::TIME_DAILY_REWARD, "TimeDailyReward"},
      {Configs::DAILY_REWARD_COUNT, "DailyRewardCount"},
      {Configs::NOTIFY_NEW_COLLECTION, "NotifyNewCollection"},
      {Configs::FIRST_SKIP, "first_skip"},
      {Configs::CAPTURE_DOLL, "Unlock_"},
      {Configs::INDEX_UNLOCK_ROOM, "index_unlock"},
      {Configs::LEVEL_UNLOCK_NEXT_ROOM, "levelUnlockNextRoom"},
      {Configs::COUNT_OF_DOLL, "countOfDoll"},
      {Configs::DOLL_IN_ROOM, "doll_in_room"},
      {Configs::COLLECTION_ITEM_DATA, "CollectionItemData"},
      {Configs::PREFIX_DATA_UNLOCK, "Unlock_"},
      {Configs::KEY_IS_FIRST_OPEN, "IsFirstOpen_Q7"},
      {Configs::KEY_IS_PLAYED, "IsPlayed_Q7"},
      {Configs::KEY_IS_RATED, "IsRated_Q7"},
      {Configs::KEY_IS_TUT_MAKEUP, "IsTutMakeup_Q7"},
      {Configs::KEY_IS_TUT_BATTLE, "IsTutBattle_Q7"},
      {Configs::KEY_IS_RECEIVED_FIRST_REWARD, "IsReceivedFirstReward"},
      {Configs::KEY_DOLLHOUSE_BUY_PREFIX, "DollHouse_buy_"},
      {Configs::KEY_COLLECTION_DATA_PREFIX, "CollectionData"},
  };
  // No label is needed, since a failure prints both strings and the expected one identifies the
  // row.
  for (const auto& [actual, expected] : keys) EXPECT_EQ(actual, expected);
}

// The index is appended without padding or separator: 0 gives "doll_in_room0" and 12 gives
// "CollectionItemData12". A prefix that wants a separator has to end in one, as in "Start_Story_"
// followed by 3.
TEST(ConfigsTest, IndexedKeysAppendTheDecimalIndex) {
  EXPECT_EQ(Configs::IndexedKey(Configs::DOLL_IN_ROOM, 0), "doll_in_room0");
  EXPECT_EQ(Configs::IndexedKey(Configs::COLLECTION_ITEM_DATA, 12), "CollectionItemData12");
  EXPECT_EQ(Configs::IndexedKey(Configs::KEY_START_STORY_PREFIX, 3), "Start_Story_3");
}

}  // namespace
