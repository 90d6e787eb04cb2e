/*
 * Derives the calendar from a single stored number, the count of claimed days, which doubles as
 * the 0-based index of the next day.
 */
#include "game/daily/DailyRewardCalendar.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/collection/CollectionUnlocks.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/daily/DailyRewardSO.h"

namespace game::daily {

Configs::DAILY_BONUS_STATE StateOfDay(int day, int claimed) {
  // With 2 days claimed, days 0 and 1 are claimed, day 2 is available and day 3 onwards is not.
  if (day < claimed) return Configs::DAILY_BONUS_STATE::CLAIMED;
  if (day == claimed) return Configs::DAILY_BONUS_STATE::AVAILABLE;
  return Configs::DAILY_BONUS_STATE::UNAVAILABLE;
}

bool IsAllReceived() {
  return UserData::DailyRewardCount() >= Configs::TOTAL_REWARD;
}

int NextDay() {
  return std::clamp(UserData::DailyRewardCount(), 0, Configs::TOTAL_REWARD);
}

bool PayClaim(const DailyRewardSO& day) {
  // The clock is not tested here, so callers must do that first. A stored count of 2 pays day
  // index 2, stores 3 and logs day 3.
  const int claimed = NextDay();
  if (claimed >= Configs::TOTAL_REWARD) return false;
  UserData::SetDailyRewardCount(claimed + 1);
  UserData::SetCoin(UserData::Coin() + day.Value());
  UserData::SetUniqueKey(Configs::KEY_IS_RECEIVED_FIRST_REWARD);
  spdlog::info("Daily reward: day {} claimed, {} coins", claimed + 1, day.Value());
  if (day.IsSpecialBox()) collection::UnlockNextPack();
  return true;
}

}  // namespace game::daily
