/*
 * The face is tested first, then sideways distance: a tool at x 2 goes back for touches from -8 to
 * 12.
 */
#include "game/makeup/MakeupRelease.h"

#include <cmath>

namespace game {

MakeupRelease DecideMakeupRelease(bool isOverFace, float touchX, float toolHomeX) {
  if (isOverFace) return MakeupRelease::Apply;
  if (std::abs(touchX - toolHomeX) <= MAKEUP_DROP_THRESHOLD) return MakeupRelease::PutBack;
  return MakeupRelease::Keep;
}

}  // namespace game
