/*
 * Decides whether a name is already taken by the player's data, using three tests in turn: an
 * exact match in a fixed table, the unlock-list prefix, then a prefix followed by a decimal index.
 * Only the text of the key is examined, so the answer does not depend on what the store holds. A
 * new fixed key or numbered prefix must be listed in the tables here as well, or it will not be
 * recognised.
 */
#include "game/core/PlayerDataKeys.h"

#include <algorithm>
#include <array>

#include "game/core/OnceOnlyKeys.h"
#include "game/core/StorageKeys.h"

namespace game {
namespace {

namespace C = Configs;

constexpr std::array FIXED_KEYS = {
    C::CURRENT_LEVEL,
    C::LEVEL,
    C::SELECTED_MODEL_INDEX,
    C::BOOK_TUT_STAGE,
    C::COIN,
    C::IS_SOUND,
    C::IS_MUSIC,
    C::IS_VIBRATE,
    C::LANGUAGE_ID,
    C::CHECK_LANGUAGE,
    C::STORY_CONSECUTIVE,
    C::BATTLE_CONSECUTIVE,
    C::LAST_SCENE,
    C::BATTLE_COUNT,
    C::CURRENT_DIALOG_SET,
    C::BATTLE_ADS,
    C::LAST_RATE_LEVEL,
    C::TIME_DAILY_REWARD,
    C::DAILY_REWARD_COUNT,
    C::NOTIFY_NEW_COLLECTION,
    C::FIRST_SKIP,
    C::CAPTURE_DOLL,
    C::INDEX_UNLOCK_ROOM,
    C::LEVEL_UNLOCK_NEXT_ROOM,
    C::COUNT_OF_DOLL,
    C::KEY_IS_FIRST_OPEN,
    C::KEY_IS_PLAYED,
    C::KEY_IS_RATED,
    C::KEY_IS_TUT_MAKEUP,
    C::KEY_IS_TUT_BATTLE,
    C::KEY_IS_RECEIVED_FIRST_REWARD,
    C::KEY_FAVOR_STORY,
    C::KEY_FIRST_FINISH_DOLL,
    C::KEY_FAVOR_BATTLE,
    C::KEY_FIRST_PAGE_FLIP,
    C::KEY_FIRST_ITEM_TAKE,
    C::KEY_FIRST_ITEM_USE,
    C::KEY_PURCHASE_SUCCESS,
    C::KEY_PURCHASE_BY_ADS,
    C::KEY_CHEEK_TAP,
    C::KEY_LIPSTICK_TAP,
    C::KEY_CHEEK_FINISH,
    C::KEY_LIPSTICK_FINISH,
    C::KEY_DOLLHOUSE_TAP,
    C::KEY_TUT_CLICK_HOUSE,
    C::KEY_CLICK_DOLL_HOUSE,
    C::KEY_DOLLHOUSE_PLACE,
    C::KEY_COLLECTION_USE,
};

// Followed by a decimal index.
constexpr std::array INDEXED_PREFIXES = {
    C::DOLL_IN_ROOM,
    C::COLLECTION_ITEM_DATA,
    C::KEY_START_STORY_PREFIX,
    C::KEY_FINISH_STORY_PREFIX,
    C::KEY_SKIP_STORY_PREFIX,
    C::KEY_DOLLHOUSE_BUY_PREFIX,
    C::KEY_COLLECTION_DATA_PREFIX,
};

// The index needs at least one digit and may have a minus sign: "doll_in_room3" and
// "doll_in_room-1" pass, while "doll_in_room", "doll_in_room-" and "doll_in_room3a" fail.
bool IsIndexed(std::string_view key, std::string_view prefix) {
  // Refusing the bare prefix also keeps front() below from being called on an empty view.
  if (!key.starts_with(prefix) || key.size() == prefix.size()) return false;
  const std::string_view index = key.substr(prefix.size());
  const bool negative = index.front() == '-';
  const std::string_view digits = negative ? index.substr(1) : index;
  return !digits.empty() &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool IsPlayerDataKey(std::string_view key) {
  if (std::find(FIXED_KEYS.begin(), FIXED_KEYS.end(), key) != FIXED_KEYS.end()) return true;
  // Whatever follows the prefix counts, because catalogue names are not numbers.
  if (key.starts_with(C::PREFIX_DATA_UNLOCK)) return true;
  return std::any_of(INDEXED_PREFIXES.begin(), INDEXED_PREFIXES.end(),
                     [key](std::string_view prefix) { return IsIndexed(key, prefix); });
}

}  // namespace game
