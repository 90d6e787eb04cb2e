#pragma once
// The house advertisements: the game's own cards, each presenting another
// part of the game. The network shows them in turn, so that one run meets
// every part.

#include <array>
#include <string_view>

namespace game {

struct HouseAdKind {
  std::string_view name;          // in the log and the impression's "ad_source"
  std::string_view illustration;  // sprite path
  std::string_view headline;      // StaticTextSO path
  std::string_view body;          // StaticTextSO path
};

inline constexpr std::array<HouseAdKind, 4> HOUSE_AD_KINDS = {{
    {"battles", "art/ads/battles", "Views/ads/Texts/BattlesHeadline",
     "Views/ads/Texts/BattlesBody"},
    {"doll_house", "art/ads/doll_house", "Views/ads/Texts/DollHouseHeadline",
     "Views/ads/Texts/DollHouseBody"},
    {"collection", "art/ads/collection", "Views/ads/Texts/CollectionHeadline",
     "Views/ads/Texts/CollectionBody"},
    {"daily_reward", "art/ads/daily_reward", "Views/ads/Texts/DailyRewardHeadline",
     "Views/ads/Texts/DailyRewardBody"},
}};

}  // namespace game
