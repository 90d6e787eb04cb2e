// At most three rooms show a doll: a fourth placement empties the room whose
// doll came first, and a room that already shows one keeps its place.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/dollhouse/DollPlacement.h"

namespace game {
namespace {

struct PlacementCase {
  const char* what;
  std::vector<int> placements;  // rooms, in order
  std::vector<int> order;       // the doll list afterwards, oldest first
  int count;
  std::optional<int> lastEvicted;
};

TEST(DollPlacementTest, PlacementsFollowTheThreeRoomRule) {
  const PlacementCase cases[] = {
      {"one doll", {2}, {2}, 1, std::nullopt},
      {"three rooms", {0, 1, 2}, {0, 1, 2}, 3, std::nullopt},
      {"a fourth room empties the first", {0, 1, 2, 3}, {1, 2, 3}, 3, 0},
      {"again in a room with a doll", {0, 1, 2, 1}, {0, 1, 2}, 3, std::nullopt},
      {"a re-dressed room keeps its place", {0, 1, 2, 0, 4}, {1, 2, 4}, 3, 0},
      {"the fifth empties the second", {0, 1, 2, 3, 4}, {2, 3, 4}, 3, 1},
      {"a room outside the house changes nothing", {1, 9}, {1}, 1, std::nullopt},
  };
  for (const PlacementCase& c : cases) {
    DataDollInIndexRoom order;
    RoomsWithDoll hasDoll{};
    DollPlacement last;
    for (const int room : c.placements) last = PlaceDoll(order, hasDoll, room);
    EXPECT_EQ(order.ListIndexDollInRoom, c.order) << c.what;
    EXPECT_EQ(last.countOfDoll, c.count) << c.what;
    EXPECT_EQ(last.evictedRoom, c.lastEvicted) << c.what;
    int shown = 0;
    for (const bool doll : hasDoll) shown += doll ? 1 : 0;
    EXPECT_EQ(shown, c.count) << c.what;
    for (const int room : c.order) {
      EXPECT_TRUE(hasDoll[static_cast<size_t>(room)]) << c.what << ": room " << room;
    }
  }
}

TEST(DollPlacementTest, AListThatNamesEmptyRoomsEvictsTheOldestRoomThatShowsADoll) {
  // Read from a save file whose first room no longer shows a doll.
  DataDollInIndexRoom order{{5, 0, 1, 2}};
  RoomsWithDoll hasDoll{};
  hasDoll[0] = hasDoll[1] = hasDoll[2] = true;
  const DollPlacement placement = PlaceDoll(order, hasDoll, 3);
  EXPECT_EQ(placement.evictedRoom, 0);
  EXPECT_EQ(placement.countOfDoll, 3);
  EXPECT_EQ(order.ListIndexDollInRoom, (std::vector<int>{5, 1, 2, 3}));
}

}  // namespace
}  // namespace game
