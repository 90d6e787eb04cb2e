// The judges' marks: each side's range from the doll's base score, the
// ranking of the two totals and the sound after each revealed mark.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/battle/BattleScoring.h"

namespace game {
namespace {

struct MarkRange {
  int baseScore;
  int lowest;
  int highest;
};

// Enough draws that every mark of a range shows up.
constexpr int DRAWS = 400;

std::set<int> Drawn(int (*mark)(int, engine::Random&), int baseScore) {
  engine::Random random(11);
  std::set<int> seen;
  for (int i = 0; i < DRAWS; ++i) seen.insert(mark(baseScore, random));
  return seen;
}

std::set<int> Span(int lowest, int highest) {
  std::set<int> span;
  for (int m = lowest; m <= highest; ++m) span.insert(m);
  return span;
}

TEST(BattleScoringTest, PlayerMarksRunFromTheBaseScoreUpToTwoMoreButNeverPastTen) {
  // B = 5: a doll in nothing that scores; B = 8: fully dressed (or a dress
  // and shoes); B = 9 and 10 only with more than the rules give, to show the
  // cap.
  const MarkRange ranges[] = {{5, 5, 7},  {6, 6, 8},  {7, 7, 9},
                              {8, 8, 10}, {9, 9, 10}, {10, 10, 10}};
  for (const MarkRange& range : ranges) {
    EXPECT_EQ(Drawn(&BattleScoring::PlayerMark, range.baseScore), Span(range.lowest, range.highest))
        << "base score " << range.baseScore;
  }
}

TEST(BattleScoringTest, BotMarksStayBetweenSixAndNine) {
  const MarkRange ranges[] = {{5, 6, 6}, {6, 6, 7}, {7, 6, 8}, {8, 6, 9}, {9, 7, 9}, {12, 9, 9}};
  for (const MarkRange& range : ranges) {
    EXPECT_EQ(Drawn(&BattleScoring::BotMark, range.baseScore), Span(range.lowest, range.highest))
        << "base score " << range.baseScore;
  }
}

TEST(BattleScoringTest, EachSideGetsThreeMarksFromItsOwnRange) {
  engine::Random random(3);
  const BattleScoring::Marks player = BattleScoring::PlayerMarks(8, random);
  const BattleScoring::Marks bot = BattleScoring::BotMarks(8, random);
  for (int mark : player) {
    EXPECT_GE(mark, 8);
    EXPECT_LE(mark, 10);
  }
  for (int mark : bot) {
    EXPECT_GE(mark, 6);
    EXPECT_LE(mark, 9);
  }
}

TEST(BattleScoringTest, TheHigherTotalWinsAndEqualTotalsDraw) {
  struct Case {
    int player;
    int bot;
    int rank;
  };
  const Case cases[] = {{18, 17, BattleScoring::WIN},
                        {12, 17, BattleScoring::LOSS},
                        {16, 16, BattleScoring::DRAW},
                        {0, 0, BattleScoring::DRAW},
                        {20, 12, BattleScoring::WIN}};
  for (const Case& c : cases) {
    EXPECT_EQ(BattleScoring::Rank(c.player, c.bot), c.rank) << c.player << " against " << c.bot;
  }
}

TEST(BattleScoringTest, ARevealedMarkSoundsByItsSize) {
  using S = Configs::SOUND_INDEX;
  const std::pair<int, S> cases[] = {{10, S::SCORE_HIGH},  {9, S::SCORE_MEDIUM},
                                     {8, S::SCORE_MEDIUM}, {7, S::SCORE_NORMAL},
                                     {5, S::SCORE_NORMAL}, {6, S::SCORE_NORMAL}};
  for (const auto& [mark, sound] : cases) {
    EXPECT_EQ(BattleScoring::MarkSound(mark), sound) << "mark " << mark;
  }
}

}  // namespace
}  // namespace game
