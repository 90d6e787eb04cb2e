// The reward calendar's rules over the saved data, against a local clock the
// test sets: one claim per calendar day whatever the time of day, the year
// change, all received after the seventh day, the new cycle on a later day
// and the damaged time stamp.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/daily/DailyRewardCalendar.h"
#include "game/daily/DailyRewardSO.h"
#include "game/level/GameController.h"

namespace game {
namespace {

// Turns a "year-month-day time" text into a full local time. A text that does not parse is
// reported as a test failure and replaced by a zeroed time, so the empty optional is never
// dereferenced.
std::tm At(const char* moment) {
  std::optional<std::tm> parsed = engine::WallClock::ParseMoment(moment);
  EXPECT_TRUE(parsed.has_value()) << moment;
  std::tm time = parsed.value_or(std::tm{});
  std::mktime(&time);  // fills in the day of the year, as the wall clock does
  return time;
}

// Drives the calendar rules without the popup. The single reward of 80 coins stands for each day,
// so the coin total also tells how many claims were paid.
class DailyRewardCalendarTest : public ::testing::Test {
 protected:
  DailyRewardCalendarTest() { coinDay_.SetValue(80); }

  // Claims the next day at `moment` the way the calendar does: the time is
  // stamped, then the day is paid.
  bool ClaimAt(const char* moment) {
    const std::tm now = At(moment);
    // A refused claim leaves before anything is written, so the stamp, the count and the coins
    // stay as they were. The function can also return false later, when PayClaim itself refuses.
    if (!Utils::CheckValidDailyBonus(now)) return false;
    Utils::SetTimeStamp(now);
    return daily::PayClaim(coinDay_);
  }

  // A main-scene start at `moment`: the level controller's first frame.
  void StartMainSceneAt(const char* moment) {
    // The clock is set before the controller exists, because its first frame is what compares
    // today with the stamp. The level is destroyed at once afterwards, so the next start in the
    // same test gets a new controller that has a first frame of its own.
    rt_.wallClock().StartAt(At(moment));
    engine::GameObject& level = rt_.world().CreateObject("Level");
    level.AddComponent<GameController>();
    rt_.Tick();
    rt_.world().DestroyImmediate(level);
  }

  engine::Runtime rt_;
  GameWorld gameWorld_{rt_.world()};
  DailyRewardSO coinDay_;
};

// One row: the moment of the first claim, a second moment that is only asked about, and whether a
// claim would be allowed then.
struct SameDayCase {
  const char* name;
  const char* claim;
  const char* later;
  bool claimableAgain;
};

TEST_F(DailyRewardCalendarTest, OneClaimPerCalendarDayWhateverTheTime) {
  // The year has to count before the day of the year. From 1 June 2026 to 1 February 2027 the
  // zero-based day falls from 151 to 31, and over New Year from 364 to 0, yet both are later days.
  // A clock set back a day gives an earlier date and must not open a claim.
  const std::vector<SameDayCase> cases = {
      {"morning, then evening", "2027-01-01 10:00:00", "2027-01-01 18:00:00", false},
      {"just after midnight, then just before", "2027-01-01 00:00:01", "2027-01-01 23:59:59",
       false},
      {"late, then the next morning", "2027-01-01 23:59:59", "2027-01-02 00:00:00", true},
      {"evening, then the next evening", "2027-01-01 18:00:00", "2027-01-02 09:00:00", true},
      {"New Year's Eve, then New Year's Day", "2026-12-31 23:00:00", "2027-01-01 00:00:01", true},
      {"days skipped", "2027-03-01 12:00:00", "2027-03-20 12:00:00", true},
      {"a year later, earlier in the year", "2026-06-01 12:00:00", "2027-02-01 12:00:00", true},
      {"clock set back a day", "2027-03-02 12:00:00", "2027-03-01 12:00:00", false},
  };
  for (const SameDayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one set of saved data. Without this reset, the stamp of 1 March 2027 from
    // "days skipped" would still stand when the next case claims on 1 June 2026, and that earlier
    // date would be refused.
    UserData::SetDailyRewardCount(0);
    UserData::SetTimeDailyReward("");
    UserData::SetCoin(0);
    ASSERT_TRUE(ClaimAt(c.claim));
    EXPECT_EQ(UserData::DailyRewardCount(), 1);
    EXPECT_EQ(UserData::Coin(), 80);
    EXPECT_EQ(Utils::CheckValidDailyBonus(At(c.later)), c.claimableAgain);
  }
}

// The dates leave out 30 December and 4 January, so a missed day must not cost progress: the next
// day is the number already claimed, not the number of days gone by.
TEST_F(DailyRewardCalendarTest, SevenDaysAcrossTheNewYearThenAllReceived) {
  const std::vector<const char*> days = {
      "2026-12-28 09:00:00", "2026-12-29 21:00:00", "2026-12-31 08:00:00", "2027-01-01 00:30:00",
      "2027-01-02 12:00:00", "2027-01-03 12:00:00", "2027-01-05 07:00:00"};
  for (size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(days[i]);
    EXPECT_EQ(daily::NextDay(), static_cast<int>(i));
    EXPECT_EQ(daily::StateOfDay(static_cast<int>(i), daily::NextDay()),
              Configs::DAILY_BONUS_STATE::AVAILABLE);
    ASSERT_TRUE(ClaimAt(days[i]));
    EXPECT_FALSE(ClaimAt(days[i])) << "a second claim the same day";
  }
  // 7 * 80 = 560 also shows that the refused second claims in the loop paid nothing.
  EXPECT_EQ(UserData::Coin(), 7 * 80);
  EXPECT_TRUE(daily::IsAllReceived());
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_IS_RECEIVED_FIRST_REWARD));
  // A later date alone does not reopen a finished cycle, because the count is still seven.
  // PayClaim is then called directly, past the date check, to show that it keeps the limit by
  // itself.
  EXPECT_FALSE(Utils::CheckValidDailyBonus(At("2027-02-01 12:00:00")));
  EXPECT_FALSE(daily::PayClaim(coinDay_)) << "nothing is paid past the seventh day";
  EXPECT_EQ(UserData::DailyRewardCount(), 7);
}

TEST_F(DailyRewardCalendarTest, DayStatesFollowTheClaimedCount) {
  using S = Configs::DAILY_BONUS_STATE;
  // Read as byClaimed[claimed][day]. Days below the claimed count are claimed, the day equal to it
  // is available and later ones are not: with one claimed, day 0 is CLAIMED, day 1 AVAILABLE and
  // day 2 UNAVAILABLE.
  const std::vector<std::vector<S>> byClaimed = {
      {S::AVAILABLE, S::UNAVAILABLE, S::UNAVAILABLE},
      {S::CLAIMED, S::AVAILABLE, S::UNAVAILABLE},
      {S::CLAIMED, S::CLAIMED, S::AVAILABLE},
  };
  for (int claimed = 0; claimed < 3; ++claimed) {
    for (int day = 0; day < 3; ++day) {
      EXPECT_EQ(daily::StateOfDay(day, claimed), byClaimed[claimed][day])
          << "day " << day << " with " << claimed << " claimed";
    }
  }
}

TEST_F(DailyRewardCalendarTest, ADamagedCountReadsAsTheNearestValidOne) {
  // The count is pulled into the range 0 to TOTAL_REWARD when read: -3 reads as 0 and 12 as the
  // total. A count that is too high therefore counts as complete, and nothing more is paid.
  UserData::SetDailyRewardCount(-3);
  EXPECT_EQ(daily::NextDay(), 0);
  UserData::SetDailyRewardCount(12);
  EXPECT_EQ(daily::NextDay(), Configs::TOTAL_REWARD);
  EXPECT_FALSE(daily::PayClaim(coinDay_));
}

// The stamp is written as it is saved, month/day/year, while the start uses the year-first form
// that At parses.
struct RestartCase {
  const char* name;
  int claimed;
  std::string stamp;
  const char* start;
  int countAfter;
};

TEST_F(DailyRewardCalendarTest, TheCycleRestartsAtAMainSceneStartOnALaterDay) {
  // A restart needs a complete count and a stamp that is not from today. Five seconds past
  // midnight is enough, while four claimed days stay four on any later day. An unreadable stamp
  // restarts a complete cycle, but a missing one leaves it at seven.
  const std::vector<RestartCase> cases = {
      {"complete, started the same day", 7, "01/05/2027 07:00:00", "2027-01-05 23:00:00", 7},
      {"complete, started the next day", 7, "01/05/2027 07:00:00", "2027-01-06 00:00:05", 0},
      {"complete on New Year's Eve, started on New Year's Day", 7, "12/31/2026 22:00:00",
       "2027-01-01 10:00:00", 0},
      {"not complete, started the next day", 4, "01/05/2027 07:00:00", "2027-01-06 10:00:00", 4},
      {"complete, damaged stamp", 7, "not a time", "2027-01-05 10:00:00", 0},
      {"complete, nothing stamped", 7, "", "2027-01-05 10:00:00", 7},
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::SetDailyRewardCount(c.claimed);
    UserData::SetTimeDailyReward(c.stamp);
    StartMainSceneAt(c.start);
    EXPECT_EQ(UserData::DailyRewardCount(), c.countAfter);
  }
}

// The overloads without a time must read the runtime's clock, not the machine's. The expected
// stamp "01/02/2027" is 2 January, month first, matching the moment the clock was last set to.
TEST_F(DailyRewardCalendarTest, TheDailyClockIsTheGamesWallClock) {
  rt_.wallClock().StartAt(At("2027-01-01 18:00:00"));
  UserData::SetDailyRewardCount(1);
  UserData::SetTimeDailyReward("01/01/2027 10:00:00");
  EXPECT_FALSE(Utils::CheckValidDailyBonus());
  rt_.wallClock().StartAt(At("2027-01-02 09:00:00"));
  EXPECT_TRUE(Utils::CheckValidDailyBonus());
  Utils::SetTimeStamp();
  EXPECT_EQ(UserData::TimeDailyReward(), "01/02/2027 09:00:00");
}

}  // namespace
}  // namespace game
