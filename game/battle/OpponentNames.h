#pragma once
// The given names the opponent-name spinner draws from:
//
//   Battle/OpponentNames.json  { "type": "OpponentNames", "names": [25 names] }
//
// Names read the same in every language, so one list serves all five.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace game {

struct OpponentNames final : engine::DataAsset {
  static constexpr std::string_view RESOURCE_PATH = "Battle/OpponentNames";
  static constexpr size_t COUNT = 25;

  std::vector<std::string> names;
};

}  // namespace game
