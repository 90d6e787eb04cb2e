#pragma once
// The daily reward calendar.

#include <cstdint>

namespace game::Configs {

// distinct stories in one cycle
inline constexpr int TOTAL_REWARD = 7;  // days in the daily reward calendar

// State of one day cell of the daily reward calendar.
enum class DAILY_BONUS_STATE : int32_t {
  UNAVAILABLE = 0,
  AVAILABLE = 1,
  CLAIMED = 2,
};

}  // namespace game::Configs
