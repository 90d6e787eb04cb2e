// The local wall clock: the moments a run may start it at, and how it runs
// on with the frame clock from there.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Holds numbers as people write them, with the full year and months from 1, so expected values
// read like the text they come from.
struct Moment {
  int year, month, day, hour, minute, second;
};

// std::tm counts years from 1900 and months from 0, so January 2027 is stored as 127 and 0. The
// offsets are added here once for all the tests.
void ExpectMoment(const std::tm& t, const Moment& m) {
  EXPECT_EQ(t.tm_year + 1900, m.year);
  EXPECT_EQ(t.tm_mon + 1, m.month);
  EXPECT_EQ(t.tm_mday, m.day);
  EXPECT_EQ(t.tm_hour, m.hour);
  EXPECT_EQ(t.tm_min, m.minute);
  EXPECT_EQ(t.tm_sec, m.second);
}

TEST(WallClockTest, ReadsMomentsWrittenAsDateAndTime) {
  const std::vector<std::pair<std::string, Moment>> valid = {
      {"2027-01-01 10:00:00", {2027, 1, 1, 10, 0, 0}},
      {"2026-12-31 23:59:59", {2026, 12, 31, 23, 59, 59}},
      {"2028-02-29 00:00:00", {2028, 2, 29, 0, 0, 0}},
  };
  for (const auto& [text, moment] : valid) {
    SCOPED_TRACE(text);
    const std::optional<std::tm> parsed = WallClock::ParseMoment(text);
    ASSERT_TRUE(parsed.has_value());
    ExpectMoment(*parsed, moment);
  }
  // Parsing is strict about both form and calendar: a missing time, a one-digit month, a "T"
  // separator and a trailing space fail, and so do month 13, hour 24, minute 60 and February 29 in
  // 2027, which is not a leap year.
  for (const char* text : {"", "2027-01-01", "2027-1-01 10:00:00", "2027-13-01 10:00:00",
                           "2027-02-29 10:00:00", "2027-01-01 24:00:00", "2027-01-01 10:60:00",
                           "2027-01-01T10:00:00", "2027-01-01 10:00:00 ", "01/01/2027 10:00:00"}) {
    EXPECT_FALSE(WallClock::ParseMoment(text).has_value()) << text;
  }
}

TEST(WallClockTest, AStartedClockRunsOnWithTheFramesRealSeconds) {
  Time time;
  time.Advance(5.0);  // the run is already five seconds old
  WallClock clock(time);
  // The start is tied to the frame clock's reading at this call. Counting from zero instead would
  // put the clock five seconds ahead at once.
  clock.StartAt(*WallClock::ParseMoment("2026-12-31 23:59:58"));
  ExpectMoment(clock.LocalNow(), {2026, 12, 31, 23, 59, 58});
  time.timeScale = 0.0f;  // a paused game still moves the calendar on
  // At 60 frames a second, 90 frames add 1.5 s, so 58 becomes 59.5 and reads as 59. Another 60
  // frames reach 0.5 s past midnight, which rolls over every field up to the year.
  for (int frame = 0; frame < 90; ++frame) time.Advance(Time::FIXED_FRAME_SECONDS);
  ExpectMoment(clock.LocalNow(), {2026, 12, 31, 23, 59, 59});
  for (int frame = 0; frame < 60; ++frame) time.Advance(Time::FIXED_FRAME_SECONDS);
  const std::tm newYear = clock.LocalNow();
  ExpectMoment(newYear, {2027, 1, 1, 0, 0, 0});
  EXPECT_EQ(newYear.tm_yday, 0);
}

TEST(WallClockTest, WithoutAStartItIsTheSystemClock) {
  Runtime rt;
  WallClock& clock = rt.world().wallClock();
  EXPECT_EQ(&clock, &rt.wallClock());
  EXPECT_FALSE(clock.IsStarted());
  // A copy that is not const, because std::mktime takes a pointer and may normalise the fields.
  // The five seconds leave room for the time between the two clock readings.
  std::tm now = clock.LocalNow();
  EXPECT_LE(std::abs(std::difftime(std::mktime(&now), std::time(nullptr))), 5.0);
  clock.StartAt(*WallClock::ParseMoment("2030-06-15 12:00:00"));
  EXPECT_EQ(rt.world().wallClock().LocalNow().tm_year + 1900, 2030);
  clock.UseSystemClock();
  EXPECT_FALSE(clock.IsStarted());
  EXPECT_NE(clock.LocalNow().tm_year + 1900, 2030);
}

}  // namespace
}  // namespace engine
