/*
 * Applies the doll limit by updating the placement order and the per-room flags together. The
 * flags decide what counts as a doll; the order only decides who leaves first.
 */
#include "game/dollhouse/DollPlacement.h"

#include <algorithm>

namespace game {
namespace {

int Count(const RoomsWithDoll& hasDoll) {
  return static_cast<int>(std::count(hasDoll.begin(), hasDoll.end(), true));
}

}  // namespace

// With dolls in order [3, 0, 5], placing one in room 1 evicts 3 and leaves [0, 5, 1]. A room
// outside the house changes nothing.
DollPlacement PlaceDoll(DataDollInIndexRoom& order, RoomsWithDoll& hasDoll, int room) {
  DollPlacement result;
  std::vector<int>& rooms = order.ListIndexDollInRoom;
  if (room < 0 || room >= DOLL_HOUSE_ROOM_COUNT) {
    result.countOfDoll = Count(hasDoll);
    return result;
  }
  const auto index = static_cast<size_t>(room);
  // The earliest placements that still show a doll leave until there is room.
  while (!hasDoll[index] && Count(hasDoll) >= MAX_ROOMS_WITH_DOLL) {
    const auto oldest = std::find_if(rooms.begin(), rooms.end(), [&hasDoll, room](int r) {
      return r >= 0 && r < DOLL_HOUSE_ROOM_COUNT && r != room && hasDoll[static_cast<size_t>(r)];
    });
    // No listed room can be emptied, so looping on would never end.
    if (oldest == rooms.end()) break;
    hasDoll[static_cast<size_t>(*oldest)] = false;
    result.evictedRoom = *oldest;
    rooms.erase(oldest);
  }
  hasDoll[index] = true;
  if (std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
  result.countOfDoll = Count(hasDoll);
  return result;
}

}  // namespace game
