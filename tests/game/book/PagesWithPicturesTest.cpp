// Which sets of the book hold a page picture: the two shown and the two the
// turning sheet brings next, counted round the list, each once.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/book/PagesWithPictures.h"

namespace game {
namespace {

// Checks which set indices hold pictures, given the two shown and the number of sets. The answer
// is the shown pair, the one before its left and the one after its right, wrapped round the list,
// without repeats and in ascending order.
struct PicturesCase {
  std::string name;
  std::array<int, 2> shown;
  int count;
  std::vector<int> pictures;
  friend void PrintTo(const PicturesCase& c, std::ostream* os) { *os << c.name; }
};

class PagesWithPicturesTest : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PagesWithPicturesTest, AreTheShownPagesAndTheNextOnEitherSide) {
  const PicturesCase& c = GetParam();
  EXPECT_EQ(PagesWithPictures(c.shown, c.count), c.pictures);
}

// For {4, 5} of 6 the neighbours are 3 and, past the end, 0, which sorts to {0, 3, 4, 5}. For {2,
// 0} of 3 both neighbours are 1, listed once. With a single set the shown index 1 does not exist
// and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Books, PagesWithPicturesTest,
    ::testing::Values(PicturesCase{"NoSets", {0, 1}, 0, {}},
                      PicturesCase{"OneSetFillsTheLeftPage", {0, 1}, 1, {0}},
                      PicturesCase{"TwoSetsTurnToThemselves", {0, 1}, 2, {0, 1}},
                      PicturesCase{"ThreeSetsAllNear", {0, 1}, 3, {0, 1, 2}},
                      PicturesCase{"ThreeSetsShifted", {2, 0}, 3, {0, 1, 2}},
                      PicturesCase{"FourSetsAtTheStart", {0, 1}, 4, {0, 1, 2, 3}},
                      PicturesCase{"SixSetsAtTheStartReachRoundBack", {0, 1}, 6, {0, 1, 2, 5}},
                      PicturesCase{"SixSetsInTheMiddle", {2, 3}, 6, {1, 2, 3, 4}},
                      PicturesCase{"SixSetsAtTheEndReachRoundForward", {4, 5}, 6, {0, 3, 4, 5}},
                      PicturesCase{"FiveSetsAcrossTheEnd", {4, 0}, 5, {0, 1, 3, 4}},
                      PicturesCase{"SixteenSetsKeepFour", {8, 9}, 16, {7, 8, 9, 10}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game
