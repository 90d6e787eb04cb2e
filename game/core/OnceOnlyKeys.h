#pragma once
// Once-only keys: integer 1 once the named thing has happened. Most also
// guard the analytics event of the same text, logged only the first time.
// They are stored: they must never change.

#include <string_view>

namespace game::Configs {

inline constexpr std::string_view KEY_IS_FIRST_OPEN = "IsFirstOpen_Q7";
inline constexpr std::string_view KEY_IS_PLAYED = "IsPlayed_Q7";
inline constexpr std::string_view KEY_IS_RATED = "IsRated_Q7";
inline constexpr std::string_view KEY_IS_TUT_MAKEUP = "IsTutMakeup_Q7";
inline constexpr std::string_view KEY_IS_TUT_BATTLE = "IsTutBattle_Q7";
inline constexpr std::string_view KEY_IS_RECEIVED_FIRST_REWARD = "IsReceivedFirstReward";
inline constexpr std::string_view KEY_FAVOR_STORY = "Favor_story";
inline constexpr std::string_view KEY_FIRST_FINISH_DOLL = "First_finish_doll";
inline constexpr std::string_view KEY_FAVOR_BATTLE = "Favor_battle";
inline constexpr std::string_view KEY_FIRST_PAGE_FLIP = "First_page_flip";
inline constexpr std::string_view KEY_FIRST_ITEM_TAKE = "First_item_take";
inline constexpr std::string_view KEY_FIRST_ITEM_USE = "First_item_use";
inline constexpr std::string_view KEY_PURCHASE_SUCCESS = "Purchase_success";
inline constexpr std::string_view KEY_PURCHASE_BY_ADS = "Purchase_by_ads";
inline constexpr std::string_view KEY_CHEEK_TAP = "Cheek_tap";
inline constexpr std::string_view KEY_LIPSTICK_TAP = "Lipstick_tap";
inline constexpr std::string_view KEY_CHEEK_FINISH = "Cheek_finish";
inline constexpr std::string_view KEY_LIPSTICK_FINISH = "Lipstick_finish";
inline constexpr std::string_view KEY_DOLLHOUSE_TAP = "Dollhouse_tap";
inline constexpr std::string_view KEY_TUT_CLICK_HOUSE = "tutclickHouse";
inline constexpr std::string_view KEY_CLICK_DOLL_HOUSE = "click_doll_house";
inline constexpr std::string_view KEY_DOLLHOUSE_PLACE = "Dollhouse_place";
inline constexpr std::string_view KEY_COLLECTION_USE = "Collection_Use";
// Once-only prefixes, followed by a decimal level, room or collection index.
inline constexpr std::string_view KEY_START_STORY_PREFIX = "Start_Story_";        // + level
inline constexpr std::string_view KEY_FINISH_STORY_PREFIX = "Finish_Story_";      // + level
inline constexpr std::string_view KEY_SKIP_STORY_PREFIX = "Skip_story_";          // + level
inline constexpr std::string_view KEY_DOLLHOUSE_BUY_PREFIX = "DollHouse_buy_";    // + room
inline constexpr std::string_view KEY_COLLECTION_DATA_PREFIX = "CollectionData";  // + index

}  // namespace game::Configs
