// Number display, the path fix-up and the stored-flag helpers.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/Utils.h"

namespace {

using game::Utils;

// The unit follows the size of the input before rounding, so 999999 becomes 999.999 and then
// "1000K", not "1M". Trailing zeros are dropped: 1100000 gives 1.10 and prints as "1.1M".
// LLONG_MIN is listed because its magnitude does not fit in a long long, so a plain negation would
// overflow.
TEST(UtilsFormatTest, FormatNumberTable) {
  const std::vector<std::pair<long long, std::string>> cases = {
      // Plain from -999 to 999.
      {0, "0"},
      {1, "1"},
      {999, "999"},
      {-1, "-1"},
      {-999, "-999"},
      // Thousands, one decimal, half away from zero.
      {1000, "1K"},
      {1500, "1.5K"},
      {1449, "1.4K"},
      {1450, "1.5K"},
      {1050, "1.1K"},
      {1999, "2K"},
      {999999, "1000K"},
      {-1000, "-1K"},
      {-1500, "-1.5K"},
      {-1450, "-1.5K"},
      {-999999, "-1000K"},
      // Millions, two decimals.
      {1000000, "1M"},
      {1234567, "1.23M"},
      {1235000, "1.24M"},
      {1205000, "1.21M"},
      {1100000, "1.1M"},
      {999999999, "1000M"},
      {-1000000, "-1M"},
      {-2345678, "-2.35M"},
      // Billions, three decimals.
      {1000000000, "1B"},
      {2500000000, "2.5B"},
      {1234567890, "1.235B"},
      {1234500000, "1.235B"},
      {-2500000000, "-2.5B"},
      {1000000000000, "1000B"},
      {LLONG_MAX, "9223372036.855B"},
      {LLONG_MIN, "-9223372036.855B"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Utils::FormatNumber(input), expected) << "input " << input;
  }
}

// Where the first byte is not a lower-case ASCII letter, the expected text equals the input:
// digits, spaces, capitals and multi-byte letters pass through unchanged, and an empty path comes
// back empty.
TEST(UtilsFormatTest, FormatPathUpperCasesOnlyALeadingAsciiLetter) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"hello", "Hello"},
      {"a", "A"},
      {"zebra stripes", "Zebra stripes"},
      {"Hello", "Hello"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // a leading accented letter stays
      {"1st", "1st"},
      {" hello", " hello"},
      {"", ""},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(Utils::FormatPath(input), expected) << "input '" << input << "'";
  }
}

// This is stricter than the built-in conversion, where each non-zero int is true: 2 and -1 must
// read as false here. The way back yields only 1 or 0, so a stored flag survives the round trip.
TEST(UtilsFormatTest, OnlyOneIsTrue) {
  const std::vector<std::pair<int, bool>> cases = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& [input, expected] : cases) EXPECT_EQ(Utils::IntToBool(input), expected) << input;
  EXPECT_EQ(Utils::BoolToInt(true), 1);
  EXPECT_EQ(Utils::BoolToInt(false), 0);
}

}  // namespace
