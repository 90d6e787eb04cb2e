// Which names are keys of the player's data, so that content never names a
// garment like one.

#include <gtest/gtest.h>

#include <string_view>

#include "game/core/PlayerDataKeys.h"

namespace game {
namespace {

TEST(PlayerDataKeysTest, KnowsEveryKindOfKeyAndNothingElse) {
  struct Case {
    std::string_view key;
    bool isKey;
  };
  const Case cases[] = {
      {"Coin", true},
      {"Qira7_CurrentLevel", true},
      {"SelectedModelIndex_Q7", true},
      {"Unlock_", true},     // the captured-doll level
      {"Unlock_Bed", true},  // a furniture catalogue's unlock list
      {"doll_in_room0", true},
      {"doll_in_room5", true},
      {"CollectionItemData12", true},
      {"First_item_take", true},
      {"IsPlayed_Q7", true},
      {"Start_Story_3", true},
      {"DollHouse_buy_2", true},
      {"doll_in_room", false},  // a prefix alone is no key
      {"doll_in_roomA", false},
      {"Start_Story_", false},
      {"coin", false},  // keys are case-sensitive
      {"picnic_sunhat", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPlayerDataKey(c.key), c.isKey) << '"' << c.key << '"';
  }
}

}  // namespace
}  // namespace game
