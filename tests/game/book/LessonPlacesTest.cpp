// Where the book's lessons show the pointer: a free garment that the
// pointer can point at without covering a lock badge, and the height where a
// swipe across the pages meets no garment.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/book/LessonPlaces.h"

namespace game::lesson {
namespace {

// Checks two choices of place over lists of garment boxes laid flat at z 0. HoldPoint takes the
// garments and the pointer's box relative to its tip, and gives the centre of a free garment or
// nothing. SwipeHeight takes the garments, the stretch of the swipe, the range of heights and a
// preferred height, and gives a height. Each table row is a page with its expected answer, and its
// name becomes the test's name.
engine::Bounds Box(glm::vec2 min, glm::vec2 max) {
  return {{min, 0.0f}, {max, 0.0f}};
}

// The badge is a unit square centred on the garment's upper right corner: for a garment ending at
// (2, 2) it runs from 1.5 to 2.5 both ways.
PageGarment Garment(glm::vec2 min, glm::vec2 max, bool free, bool badged = false) {
  PageGarment garment{Box(min, max), free, std::nullopt};
  if (badged) garment.badge = Box(max - glm::vec2(0.5f), max + glm::vec2(0.5f));
  return garment;
}

// The pointer's drawing hangs below and to the right of its tip.
const engine::Bounds kPointer = Box({-1.0f, -6.0f}, {3.0f, 0.5f});

struct HoldCase {
  std::string name;
  std::vector<PageGarment> garments;
  std::optional<glm::vec2> point;

  friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
};

class HoldPointTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldPointTest, PointsAtAFreeGarmentWithoutCoveringALock) {
  const std::optional<glm::vec3> point = HoldPoint(GetParam().garments, kPointer);
  // Compares presence first, so that the expected point is only read when there is one.
  ASSERT_EQ(point.has_value(), GetParam().point.has_value());
  if (point) {
    EXPECT_EQ(glm::vec2(*point), *GetParam().point);
  }
}

// With its tip at (1, 1) the pointer covers x 0 to 4 and y -5 to 1.5. In the second case that
// takes in the badge around (2, -3), so the choice moves on to (11, 1). In the third the badge
// around (3, -1) is covered too, but no other garment is free, so (1, 1) stands.
INSTANTIATE_TEST_SUITE_P(
    Pages, HoldPointTest,
    ::testing::Values(
        HoldCase{"NeverALockedOne",
                 {Garment({0, 0}, {2, 2}, false, true), Garment({10, 0}, {12, 2}, true)},
                 glm::vec2(11, 1)},
        HoldCase{"NotOneWhosePointerCoversALockBelowIt",
                 {Garment({0, 0}, {2, 2}, true), Garment({0, -5}, {2, -3}, false, true),
                  Garment({10, 0}, {12, 2}, true)},
                 glm::vec2(11, 1)},
        HoldCase{"TheFirstFreeOneWhenEveryOneWould",
                 {Garment({0, 0}, {2, 2}, true), Garment({1, -3}, {3, -1}, false, true)},
                 glm::vec2(1, 1)},
        HoldCase{"NoneWithoutFreeGarments", {Garment({0, 0}, {2, 2}, false, true)}, std::nullopt}),
    [](const auto& test) { return test.param.name; });

struct SwipeCase {
  std::string name;
  std::vector<PageGarment> garments;
  float height;

  friend void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }
};

class SwipeHeightTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeHeightTest, RunsWhereNoGarmentLies) {
  EXPECT_FLOAT_EQ(SwipeHeight(GetParam().garments, 3.0f, -4.0f, -10.0f, 10.0f, 0.0f),
                  GetParam().height);
}

// The results keep 0.75 from a garment's edge: a top at 4 gives 4.75, and a gap from -3 to -1
// gives -1.75, the clear height nearest the preferred 0. A gap from -0.5 to 0.5 is too narrow for
// that, so its middle is taken. Garments from x 5 or up to -5 lie outside the stretch from 3 to
// -4.
INSTANTIATE_TEST_SUITE_P(
    Pages, SwipeHeightTest,
    ::testing::Values(
        SwipeCase{"ThePreferredHeightOnAnEmptyPage", {}, 0.0f},
        SwipeCase{"InTheGapBetweenTwoRowsClearOfBoth",
                  {Garment({-2, -1}, {2, 8}, true), Garment({-2, -10}, {2, -3}, true)},
                  -1.75f},
        SwipeCase{"GarmentsBesideTheStretchDoNotCount",
                  {Garment({5, -10}, {9, 10}, true), Garment({-9, -10}, {-5, 10}, true)},
                  0.0f},
        SwipeCase{"AboveTheOnlyGarmentInTheWay", {Garment({-2, -10}, {2, 4}, true)}, 4.75f},
        SwipeCase{"FarthestFromThemWhenNothingIsClear",
                  {Garment({-2, -10}, {2, -0.5f}, true), Garment({-2, 0.5f}, {2, 10}, true)},
                  0.0f}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game::lesson
