// Where a released garment or tool goes: back to its page place when nearer
// than 5 units to it, onto the doll when within 13 units below her origin
// (makeup: more than 17 above it), and the side test along x. Every border
// is checked on both sides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hand/HandController.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

class DropRangeTest : public WardrobeFixture {
 protected:
  // The doll stands away from the origin so that her position really counts.
  ModelController& doll = MakeDoll({10.0f, 20.0f, 0.0f});
};

struct RangeCase {
  std::string name;
  glm::vec3 release;
  bool isInverse;
  bool expected;
};

TEST_F(DropRangeTest, ByYGarmentsWithinThirteenBelowAndMakeupMoreThanSeventeenAbove) {
  const std::vector<RangeCase> cases = {
      {"exactly 13 below", {10, 7, 0}, false, true},
      {"just over 13 below", {10, 6.99f, 0}, false, false},
      {"level with her", {10, 20, 0}, false, true},
      {"far above counts as near for garments", {10, 60, 0}, false, true},
      {"x plays no part", {-500, 10, 0}, false, true},
      {"exactly 17 above is not enough for makeup", {10, 37, 0}, true, false},
      {"just over 17 above", {10, 37.01f, 0}, true, true},
      {"below her for makeup", {10, 0, 0}, true, false},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(doll.CheckInEquipRangeByY(c.release, c.isInverse), c.expected);
  }
}

TEST_F(DropRangeTest, AlongXWithinThirteenOnTheChosenSide) {
  const std::vector<RangeCase> cases = {
      {"exactly 13 to the left", {-3, 20, 0}, false, true},
      {"just over 13 to the left", {-3.01f, 20, 0}, false, false},
      {"anywhere to the right counts when looking left", {90, 20, 0}, false, true},
      {"exactly 13 to the right", {23, 20, 0}, true, true},
      {"just over 13 to the right", {23.01f, 20, 0}, true, false},
      {"anywhere to the left counts when looking right", {-90, 20, 0}, true, true},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(doll.CheckInEquipRange(c.release, c.isInverse), c.expected);
  }
}

TEST_F(DropRangeTest, TheRangeMovesWithTheDoll) {
  const glm::vec3 release{10, 7, 0};
  ASSERT_TRUE(doll.CheckInEquipRangeByY(release, false));
  doll.transform().setPosition({10, 30, 0});
  EXPECT_FALSE(doll.CheckInEquipRangeByY(release, false));
}

TEST_F(DropRangeTest, AGarmentGoesBackToItsPageOnlyWhenReleasedNearerThanFiveToItsPlace) {
  ItemSets& set = MakeSet("Picnic Set", {40, 0, 0});
  ItemWearable& hat = MakeItem(set, "hat", For(SLOT_ID::HEAD), {2, 3, 0});
  Frames(1);
  hat.OnPickUpItem();  // the silhouette now marks the page place
  const glm::vec3 place = hat.OriginPos();
  ASSERT_EQ(place, set.transform().TransformPoint({2, 3, 0}));

  struct DropCase {
    std::string name;
    glm::vec3 offset;
    bool backToPage;
  };
  const std::vector<DropCase> cases = {
      {"on its place", {0, 0, 0}, true},     {"4.99 away", {4.99f, 0, 0}, true},
      {"exactly 5 away", {0, -5, 0}, false}, {"5 away diagonally", {3, 4, 0}, false},
      {"far away", {20, 0, 0}, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HandController::IsWithinDropRange(place, place + c.offset), c.backToPage);
  }
}

}  // namespace
}  // namespace game::test
