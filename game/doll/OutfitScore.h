#pragma once
// The battle's judgement of one doll's outfit: which worn pieces score and
// what they are worth together. Makeup is judged apart from the outfit.

#include <array>
#include <vector>

#include "game/doll/SlotData.h"
#include "game/wardrobe/SlotId.h"

namespace game {

class ItemWearable;

struct OutfitScore {
  // The score before counting the pieces worn.
  static constexpr int BASE_SCORE = 5;

  // What one worn piece adds to the score: 1 for a top, a bottom or shoes;
  // a top or dress that replaces the bottom counts as top and bottom.
  static int OutfitPoints(const ItemWearable& item);
  // The scoring pieces worn in `slots`, highest on the stage first.
  static OutfitScore Of(const std::array<SlotData, Configs::SLOT_ID_COUNT>& slots);

  std::vector<ItemWearable*> pieces;
  int score = BASE_SCORE;
};

}  // namespace game
