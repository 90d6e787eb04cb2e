#pragma once
// The names of the keys the player's state is kept under, and the 0/1
// encoding of the flags kept there. They are stored: they must never change.

#include <cstdint>
#include <string>
#include <string_view>

namespace game::Configs {

inline constexpr std::string_view CURRENT_LEVEL = "Qira7_CurrentLevel";
inline constexpr std::string_view LEVEL = "Level";
inline constexpr std::string_view SELECTED_MODEL_INDEX = "SelectedModelIndex_Q7";
inline constexpr std::string_view BOOK_TUT_STAGE = "BookTutStage_Q7";
inline constexpr std::string_view COIN = "Coin";
inline constexpr std::string_view IS_SOUND = "IsSound";
inline constexpr std::string_view IS_MUSIC = "IsMusic";
inline constexpr std::string_view IS_VIBRATE = "IsVibrate";
inline constexpr std::string_view LANGUAGE_ID = "languageId";
inline constexpr std::string_view CHECK_LANGUAGE = "checkLanguage";
inline constexpr std::string_view STORY_CONSECUTIVE = "StoryConsecutive";
inline constexpr std::string_view BATTLE_CONSECUTIVE = "BattleConsecutive";
inline constexpr std::string_view LAST_SCENE = "LastScene";
inline constexpr std::string_view BATTLE_COUNT = "BattleCount";
inline constexpr std::string_view CURRENT_DIALOG_SET = "CurrentDialogSet";
inline constexpr std::string_view BATTLE_ADS = "Battle_Ads";
inline constexpr std::string_view LAST_RATE_LEVEL = "LastRateLevel";
inline constexpr std::string_view TIME_DAILY_REWARD = "TimeDailyReward";
inline constexpr std::string_view DAILY_REWARD_COUNT = "DailyRewardCount";
inline constexpr std::string_view NOTIFY_NEW_COLLECTION = "NotifyNewCollection";
inline constexpr std::string_view FIRST_SKIP = "first_skip";
// An integer key that is exactly the unlock-list prefix with nothing after
// it; this is why no furniture catalogue may have an empty name.
inline constexpr std::string_view CAPTURE_DOLL = "Unlock_";
inline constexpr std::string_view INDEX_UNLOCK_ROOM = "index_unlock";
inline constexpr std::string_view LEVEL_UNLOCK_NEXT_ROOM = "levelUnlockNextRoom";
inline constexpr std::string_view COUNT_OF_DOLL = "countOfDoll";
// Prefixes, followed by a decimal index or a catalogue name.
inline constexpr std::string_view DOLL_IN_ROOM = "doll_in_room";                // + room 0..5
inline constexpr std::string_view COLLECTION_ITEM_DATA = "CollectionItemData";  // + slot
inline constexpr std::string_view PREFIX_DATA_UNLOCK = "Unlock_";               // + catalogue name

// The 0/1 encoding of every flag kept in the store.
enum class BOOLEAN : int32_t {
  FALSE = 0,
  TRUE = 1,
};

// A prefix followed by a decimal index, e.g. ("doll_in_room", 3) gives
// "doll_in_room3".
inline std::string IndexedKey(std::string_view prefix, int index) {
  std::string key(prefix);
  key += std::to_string(index);
  return key;
}

}  // namespace game::Configs
