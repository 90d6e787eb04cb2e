// The daily-reward clock against a pinned "now", and its stored time stamp.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"

namespace {

using game::UserData;
using game::Utils;

// Checks on which days the daily reward can be claimed and how the time of the last claim is
// written and read as text. The DailyBonusTest cases store a claimed-day count and a stamp through
// UserData, then ask Utils::CheckValidDailyBonus, mostly with a fixed time so that the result does
// not depend on the day of the run. The TimeStampTest cases only format and parse, with no game
// world. The fixed times are built here: tm counts years from 1900 and months from 0, so May 2024
// becomes 124 and 4.
std::tm LocalTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  // A negative value makes mktime work out by itself whether daylight saving applies on that date.
  // The weekday and day of the year are left at 0.
  time.tm_isdst = -1;
  return time;
}

// The game world is built from the runtime's world, so it is declared second, which also means it
// is destroyed first.
class DailyBonusTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
};

struct ClaimCase {
  const char* name;
  // Days already claimed in the seven-day cycle: 0 is a new cycle, 7 or more a finished one.
  int claimedDays;
  std::string lastClaim;  // the stored stamp
  std::tm now;
  bool canClaim;
};

// The count decides first at both ends: 0 allows a claim even on the day of the stamp, and 7 or
// more refuses whatever the stamp says. In between, the calendar date must be later than the
// stamped one, and elapsed hours do not matter: 23:59:59 to 00:00:01 is two seconds but a new day.
// A stamp dated tomorrow therefore refuses. "31/12/2023" is unreadable because the month comes
// first.
TEST_F(DailyBonusTest, ClaimableScenarios) {
  const std::vector<ClaimCase> cases = {
      {"first ever, nothing stored", 0, "", LocalTime(2024, 5, 10), true},
      {"claimed this morning", 1, "05/10/2024 08:00:00", LocalTime(2024, 5, 10, 23, 59, 59), false},
      {"claimed yesterday", 1, "05/09/2024 23:59:59", LocalTime(2024, 5, 10, 0, 0, 1), true},
      {"claimed days ago", 4, "05/01/2024 10:00:00", LocalTime(2024, 5, 10), true},
      {"cycle restarted today", 0, "05/10/2024 08:00:00", LocalTime(2024, 5, 10, 9), true},
      {"across new year", 3, "12/31/2023 23:59:59", LocalTime(2024, 1, 1, 0, 0, 1), true},
      {"earlier year, later day", 2, "12/30/2023 10:00:00", LocalTime(2024, 1, 2), true},
      {"across a leap day", 2, "02/29/2024 18:00:00", LocalTime(2024, 3, 1, 7), true},
      {"clock set back a day", 1, "05/11/2024 08:00:00", LocalTime(2024, 5, 10), false},
      {"cycle complete", 7, "", LocalTime(2024, 5, 10), false},
      {"cycle complete, days later", 7, "05/01/2024 08:00:00", LocalTime(2024, 5, 10), false},
      {"past the cycle", 8, "05/01/2024 08:00:00", LocalTime(2025, 1, 1), false},
      // A damaged stamp must never lock the player out of the calendar.
      {"unreadable stamp counts as long ago", 1, "yesterday", LocalTime(2024, 5, 10), true},
      {"unreadable stamp, mid cycle", 4, "31/12/2023 10:00:00", LocalTime(2024, 5, 10, 0, 0, 1),
       true},
      {"unreadable stamp, new cycle", 0, "31/12/2023 10:00:00", LocalTime(2024, 5, 10), true},
      {"unreadable stamp, cycle complete", 7, "garbage", LocalTime(2024, 5, 10), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both stored values are overwritten for each row, so no row depends on the one before it.
    UserData::SetDailyRewardCount(c.claimedDays);
    UserData::SetTimeDailyReward(c.lastClaim);
    EXPECT_EQ(Utils::CheckValidDailyBonus(c.now), c.canClaim);
  }
}

// Claiming takes two steps, the stamp and the count. The count must leave 0 here, because with 0 a
// second claim on the same day would still be allowed.
TEST_F(DailyBonusTest, AClaimBlocksTheRestOfTheDay) {
  const std::tm claimTime = LocalTime(2024, 7, 3, 9, 15, 0);
  ASSERT_TRUE(Utils::CheckValidDailyBonus(claimTime));
  Utils::SetTimeStamp(claimTime);
  UserData::SetDailyRewardCount(1);
  EXPECT_EQ(UserData::TimeDailyReward(), "07/03/2024 09:15:00");
  EXPECT_FALSE(Utils::CheckValidDailyBonus(LocalTime(2024, 7, 3, 23, 59, 59)));
  // The new day starts exactly at midnight, not a second later.
  EXPECT_TRUE(Utils::CheckValidDailyBonus(LocalTime(2024, 7, 4, 0, 0, 0)));
}

TEST_F(DailyBonusTest, WithoutAPinnedClockTheCurrentLocalTimeIsUsed) {
  Utils::SetTimeStamp();
  std::optional<std::tm> stored = Utils::ParseTimeStamp(UserData::TimeDailyReward());
  ASSERT_TRUE(stored.has_value());
  std::tm now = Utils::LocalNow();
  // The stamp and this reading of the clock are taken at different moments, and the stamp holds
  // whole seconds only, so a few seconds of difference are accepted.
  EXPECT_LE(std::abs(std::difftime(std::mktime(&now), std::mktime(&*stored))), 5.0);

  // Two days back is an earlier date at any hour. With one day, a run late on a 25-hour day, when
  // daylight saving ends, could land on the same date and be refused.
  const std::time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 60 * 60;
  std::tm then{};
  localtime_r(&twoDaysAgo, &then);
  UserData::SetTimeDailyReward(Utils::FormatTimeStamp(then));
  UserData::SetDailyRewardCount(1);
  EXPECT_TRUE(Utils::CheckValidDailyBonus());
}

// Fields are compared one by one because tm has no equality operator and the input times carry no
// weekday or day of the year. Formatting the parsed value again closes the loop.
TEST(TimeStampTest, WrittenStampsReadBackUnchanged) {
  const std::vector<std::pair<std::tm, std::string>> cases = {
      {LocalTime(2024, 1, 5, 7, 8, 9), "01/05/2024 07:08:09"},
      {LocalTime(1999, 12, 31, 23, 59, 59), "12/31/1999 23:59:59"},
      {LocalTime(2024, 2, 29, 0, 0, 0), "02/29/2024 00:00:00"},
      {LocalTime(2030, 10, 10, 13, 0, 30), "10/10/2030 13:00:30"},
  };
  for (const auto& [time, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Utils::FormatTimeStamp(time), text);
    const std::optional<std::tm> parsed = Utils::ParseTimeStamp(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->tm_year, time.tm_year);
    EXPECT_EQ(parsed->tm_mon, time.tm_mon);
    EXPECT_EQ(parsed->tm_mday, time.tm_mday);
    EXPECT_EQ(parsed->tm_hour, time.tm_hour);
    EXPECT_EQ(parsed->tm_min, time.tm_min);
    EXPECT_EQ(parsed->tm_sec, time.tm_sec);
    EXPECT_EQ(Utils::FormatTimeStamp(*parsed), text);
  }
}

// The text holds neither value, so the parser has to work them out from the date. tm_yday counts
// from 0, which makes the last day of the 366-day year 2024 number 365.
TEST(TimeStampTest, ParsedStampKnowsItsDayOfYearAndWeekday) {
  const std::optional<std::tm> leap = Utils::ParseTimeStamp("12/31/2024 10:00:00");
  ASSERT_TRUE(leap.has_value());
  EXPECT_EQ(leap->tm_yday, 365);
  EXPECT_EQ(leap->tm_wday, 2);  // a Tuesday
  const std::optional<std::tm> first = Utils::ParseTimeStamp("1/1/2023 0:00:00");
  ASSERT_TRUE(first.has_value()) << "one-digit month, day and hour are accepted";
  EXPECT_EQ(first->tm_yday, 0);
  EXPECT_EQ(first->tm_wday, 0);  // a Sunday
}

// Here tm_yday can be compared, because the current time comes with a real day of the year.
TEST(TimeStampTest, TheCurrentLocalTimeRoundTrips) {
  const std::tm now = Utils::LocalNow();
  const std::string text = Utils::FormatTimeStamp(now);
  const std::optional<std::tm> parsed = Utils::ParseTimeStamp(text);
  ASSERT_TRUE(parsed.has_value()) << text;
  EXPECT_EQ(Utils::FormatTimeStamp(*parsed), text);
  EXPECT_EQ(parsed->tm_yday, now.tm_yday);
}

// The whole text has to match: a leading space, a trailing "PM", a two-digit year or a three-digit
// month is refused. Dates that do not exist are refused too, and not rolled forward the way mktime
// would turn 02/30/2023 into March 2.
TEST(TimeStampTest, InvalidTextsAreRejected) {
  const std::vector<std::string> invalid = {
      "",
      "garbage",
      "01/05/2024",
      "13/01/2024 10:00:00",
      "00/10/2024 10:00:00",
      "02/30/2023 10:00:00",
      "02/29/2023 10:00:00",
      "01/05/2024 24:00:00",
      "01/05/2024 10:60:00",
      "01/05/2024 10:00:61",
      "01/05/24 10:00:00",
      "01/05/2024 10:00:00 PM",
      "01-05-2024 10:00:00",
      "001/05/2024 10:00:00",
      " 01/05/2024 10:00:00",
  };
  for (const auto& text : invalid) EXPECT_FALSE(Utils::ParseTimeStamp(text).has_value()) << text;
}

}  // namespace
