#pragma once
// The body slots of a doll, as the garments name the slot they are made
// for; the doll keeps one slot for each.
// Values are stored or used as indexes, so every member has its number
// written out and the numbers must never change.

#include <cstdint>

namespace game::Configs {

// Body slot of a doll where a wearable item or makeup goes; slot arrays are
// indexed by it.
enum class SLOT_ID : int32_t {
  HEAD = 0,
  HAIR = 1,
  EYES = 2,
  LIPS = 3,
  UPPER = 4,
  LOWER = 5,
  SHOE = 6,
  CHEEK = 7,
  PROP_CENTER = 8,
  PROP_LEFT = 9,
  PROP_RIGHT = 10,
  PROP_HAND = 11,
  INSHIRT = 12,
  OUTSHIRT = 13,
  EYELASH = 14,
  HAND = 15,
};
inline constexpr int SLOT_ID_COUNT = 16;

static_assert(static_cast<int>(SLOT_ID::HAND) + 1 == SLOT_ID_COUNT);

}  // namespace game::Configs
