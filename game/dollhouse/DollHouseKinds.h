#pragma once
// The kinds of doll-house furniture and how a piece is unlocked.
// Values are stored or used as indexes, so every member has its number
// written out and the numbers must never change.

#include <cstdint>

namespace game::Configs {

// How a doll-house furniture item is unlocked.
enum class TYPE_LOCK : int32_t {
  NONE = 0,  // free
  ADS = 1,   // by watching a rewarded advertisement
  COIN = 2,  // by paying coins
};

// Kind of a doll-house furniture item or catalogue.
enum class TYPE_ITEM_DOLL_HOUSE : int32_t {
  BATH_TUB = 0,
  TOILET = 1,
  FACE_TUB = 2,
  MIRROR = 3,
  WALL = 4,
  BED = 5,
  DESK = 6,
  TEDDY = 7,
  LIGHT = 8,
  TABLE = 9,
  SOFA = 10,
  LAMP = 11,
  PICTURE = 12,
  HOUSE = 13,
  TOY = 14,
  TENT = 15,
  CARPET = 16,
  CABINET = 17,
  STOVE = 18,
  FRIDGE = 19,
  CHAIR = 20,
  PLANT = 21,
};

}  // namespace game::Configs

namespace game {

// The doll house has six rooms, indexed 0 to 5 everywhere (save files,
// store keys, items).
inline constexpr int DOLL_HOUSE_ROOM_COUNT = 6;

}  // namespace game
