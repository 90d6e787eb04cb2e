#pragma once
// The rules of the seven-day reward calendar over the player's saved data:
// which day is next, what a claim records and pays. The claim clock itself
// (one claim per calendar day) is Utils::CheckValidDailyBonus; the view
// (DailyRewardView) only shows these rules and animates them.

#include "game/core/DailyReward.h"

namespace game {

class DailyRewardSO;

namespace daily {

// Day `day` (0-based) of a calendar with `claimed` days claimed: claimed
// before it, available on it, unavailable after it.
Configs::DAILY_BONUS_STATE StateOfDay(int day, int claimed);

// Every day of the cycle is received: the calendar shows "All received"
// until a later day restarts it.
bool IsAllReceived();

// The day a claim now would take (0-based), the count of days claimed so
// far; a count outside 0..7 (a damaged store) reads as the nearest of them.
int NextDay();

// Pays the claim of the next day with `day`'s reward, after the claim's time
// was stamped: the day counts as claimed, its coins are added, the first
// reward is marked as received and a special box opens the next locked
// outfit pack of the collection. Does nothing once the cycle is complete.
// Returns whether it paid.
bool PayClaim(const DailyRewardSO& day);

}  // namespace daily
}  // namespace game
