#pragma once
// The rule for the dolls in the rooms: at most MAX_ROOMS_WITH_DOLL rooms
// show a doll; placing one in a further room first empties the room whose
// doll was placed earliest, and placing one again in a room that shows a
// doll replaces it and keeps that room's place in the order.

#include <array>
#include <optional>

#include "game/dollhouse/DollHouseKinds.h"
#include "game/dollhouse/DollHouseRecords.h"

namespace game {

inline constexpr int MAX_ROOMS_WITH_DOLL = 3;

using RoomsWithDoll = std::array<bool, DOLL_HOUSE_ROOM_COUNT>;

struct DollPlacement {
  // The room that lost its doll to make space, if any.
  std::optional<int> evictedRoom;
  // Rooms that show a doll afterwards (the stored "countOfDoll").
  int countOfDoll = 0;
};

// Places a doll in `room` (0..5): updates which rooms show one and the
// placement order (`order`, oldest first).
DollPlacement PlaceDoll(DataDollInIndexRoom& order, RoomsWithDoll& hasDoll, int room);

}  // namespace game
