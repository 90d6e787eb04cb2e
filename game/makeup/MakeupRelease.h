#pragma once
// Where a makeup tool goes when the finger lets go of it.

namespace game {

class ModelController;

enum class MakeupRelease {
  Apply,    // over the face: the hand applies the tool
  PutBack,  // near the tool's place: it goes back into the kit
  Keep,     // anywhere else: it stays in the hand
};

// A tool is put back when the finger is at most this far sideways (world
// units) from the tool's place.
inline constexpr float MAKEUP_DROP_THRESHOLD = 10.0f;

// `isOverFace`: the doll takes makeup at the touch point (her
// CheckInEquipRangeByY with isInverse). The face wins over the kit;
// otherwise the sideways distance from the touch to the tool's place
// decides.
MakeupRelease DecideMakeupRelease(bool isOverFace, float touchX, float toolHomeX);

}  // namespace game
