/*
 * Checks the sequences and the spread of values that Random produces. The seeds are fixed, so the
 * statistical checks see the same draws on each run and do not fail by chance from one run to the
 * next. Integer ranges leave out their upper end, while float ranges and Value() may reach it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// A mix of every kind of draw, so a change to any mapping shows up.
std::vector<double> Draws(Random& random, int count) {
  // A double holds any 32-bit int and any float exactly, so comparing two of these vectors
  // compares the draws without rounding.
  std::vector<double> out;
  for (int i = 0; i < count; ++i) {
    // The literal types pick the overload: plain ints here, floats on the next line.
    out.push_back(random.Range(-1000, 1000));
    out.push_back(random.Range(-2.5f, 8.0f));
    out.push_back(random.Value());
    out.push_back(random.Chance(0.3f) ? 1.0 : 0.0);
  }
  return out;
}

TEST(RandomSequenceTest, SameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  EXPECT_EQ(Draws(a, 500), Draws(b, 500));
}

TEST(RandomSequenceTest, ReseedStartsTheSequenceAgain) {
  Random random(7);
  const auto first = Draws(random, 200);
  random.Reseed(7);
  EXPECT_EQ(Draws(random, 200), first);
}

TEST(RandomSequenceTest, DifferentSeedsGiveDifferentSequences) {
  Random a(1);
  Random b(2);
  EXPECT_NE(Draws(a, 50), Draws(b, 50));
}

// Half-open: {10, 13} allows 10, 11 and 12.
struct IntRange {
  int min;
  int maxExclusive;
};

void PrintTo(const IntRange& range, std::ostream* out) {
  *out << "[" << range.min << ", " << range.maxExclusive << ")";
}

class RandomIntRangeTest : public testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRangeTest, StaysInsideTheRange) {
  const auto [min, max] = GetParam();
  Random random(99);
  for (int i = 0; i < 20000; ++i) {
    const int value = random.Range(min, max);
    ASSERT_GE(value, min);
    ASSERT_LT(value, max);
  }
}

// INT_MIN to INT_MAX is wider than an int can count, so a width computed in int would overflow.
// The ranges next to either limit catch sums that run past it.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{-5, 5},
                                         IntRange{10, 13}, IntRange{INT_MIN, INT_MAX},
                                         IntRange{INT_MIN, INT_MIN + 2},
                                         IntRange{INT_MAX - 2, INT_MAX}, IntRange{-1, 0}));

TEST(RandomRangeTest, SmallRangesHitEveryValueEvenly) {
  // Draws split evenly between 0..5; a biased mapping (say, modulo on a few
  // bits) would favour the low values by far more than the slack allowed.
  Random random(2024);
  std::map<int, int> counts;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, 6)];
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [value, count] : counts) {
    // Each value is expected 10000 times with a slack of 500, so counts from 9500 to 10500 pass.
    EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 20) << "value " << value;
  }
}

TEST(RandomRangeTest, EmptyOrReversedRangesGiveTheMinimum) {
  struct Case {
    int min;
    int max;
  };
  // For {5, 2} the answer is 5. In {INT_MAX, INT_MIN} subtracting the ends as ints would overflow,
  // so the order has to be tested by comparison.
  const Case cases[] = {{3, 3}, {5, 2}, {INT_MAX, INT_MIN}, {0, -1}};
  Random random(5);
  for (const Case& c : cases)
    EXPECT_EQ(random.Range(c.min, c.max), c.min) << c.min << ", " << c.max;

  EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(random.Range(4.0f, -4.0f), 4.0f);
  // Ordered comparisons with NaN are false, so a guard written only as max <= min would let this
  // one through.
  EXPECT_EQ(random.Range(2.0f, std::numeric_limits<float>::quiet_NaN()), 2.0f);
}

TEST(RandomRangeTest, FloatRangesStayInsideAndReachBothEnds) {
  struct Case {
    float min;
    float max;
  };
  const Case cases[] = {{-2.5f, 4.0f},
                        {0.0f, 1.0f},
                        {1000.0f, 1000.5f},
                        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
  Random random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    // For -2.5 to 4 this is 0.0065. For the full float range the subtraction overflows to
    // infinity, so the check of the ends is skipped there.
    const float nearEnd = (c.max - c.min) / 1000.0f;
    // Both start at the opposite end, so draws can only pull them outwards.
    float lowest = c.max;
    float highest = c.min;
    for (int i = 0; i < 20000; ++i) {
      const float value = random.Range(c.min, c.max);
      ASSERT_TRUE(std::isfinite(value));
      ASSERT_GE(value, c.min);
      ASSERT_LE(value, c.max);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    if (std::isfinite(nearEnd)) {
      EXPECT_LT(lowest, c.min + nearEnd);
      EXPECT_GT(highest, c.max - nearEnd);
    }
  }
}

TEST(RandomValueTest, StaysInZeroToOne) {
  Random random(3);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // About 100 of the 100000 draws should fall within 0.001 of each end.
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST(RandomChanceTest, FollowsTheProbability) {
  struct Case {
    float p;
    double expectedShare;
  };
  // Probabilities below 0 or above 1 are expected to act like 0 and 1.
  const Case cases[] = {{-1.0f, 0.0}, {0.0f, 0.0}, {0.25f, 0.25},
                        {0.9f, 0.9},  {1.0f, 1.0}, {2.0f, 1.0}};
  Random random(8);
  constexpr int kDraws = 40000;
  for (const Case& c : cases) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += random.Chance(c.p) ? 1 : 0;
    // For 0.25 about 10000 hits are expected, and 9600 to 10400 pass.
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.expectedShare, 0.01) << "p = " << c.p;
    // The slack above would forgive up to 400 wrong hits, so the certain cases are also counted
    // exactly.
    if (c.expectedShare == 0.0) {
      EXPECT_EQ(hits, 0) << "p = " << c.p;
    }
    if (c.expectedShare == 1.0) {
      EXPECT_EQ(hits, kDraws) << "p = " << c.p;
    }
  }
}

// Both generators start from one seed, so their next draws agree when Chance moved them on
// equally. A shortcut at only one of the two probabilities would put them out of step.
TEST(RandomChanceTest, TakesOneDrawWhateverTheProbability) {
  Random low(77);
  Random high(77);
  low.Chance(0.0f);
  high.Chance(1.0f);
  EXPECT_EQ(low.Range(0, 1000000), high.Range(0, 1000000));
}

}  // namespace
}  // namespace engine
