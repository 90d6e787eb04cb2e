#include "game/doll/OutfitScore.h"

#include <algorithm>

#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"

namespace game {

using SLOT_ID = Configs::SLOT_ID;

int OutfitScore::OutfitPoints(const ItemWearable& item) {
  const auto& conflicts = item.SlotConflict();
  const int bottoms =
      static_cast<int>(std::count(conflicts.begin(), conflicts.end(), SLOT_ID::LOWER));
  switch (item.SlotID()) {
    case SLOT_ID::UPPER:
      // A top that takes the place of the bottom too counts as both.
      return 1 + bottoms;
    case SLOT_ID::INSHIRT:
      // A dress (worn under the top, in place of the bottom) is top and
      // bottom at once; a plain inner shirt scores nothing of its own.
      return bottoms > 0 ? 1 + bottoms : 0;
    case SLOT_ID::LOWER:
    case SLOT_ID::SHOE:
      return 1;
    default:
      return 0;
  }
}

OutfitScore OutfitScore::Of(const std::array<SlotData, Configs::SLOT_ID_COUNT>& slots) {
  OutfitScore result;
  for (int index = 0; index < Configs::SLOT_ID_COUNT; ++index) {
    const auto id = static_cast<SLOT_ID>(index);
    if (id == SLOT_ID::EYES || id == SLOT_ID::LIPS || id == SLOT_ID::CHEEK) continue;
    ItemWearable* item = slots[static_cast<size_t>(index)].Item();
    if (item == nullptr) continue;
    result.pieces.push_back(item);
    result.score += OutfitPoints(*item);
  }
  std::stable_sort(result.pieces.begin(), result.pieces.end(),
                   [](const ItemWearable* a, const ItemWearable* b) {
                     return a->transform().position().y > b->transform().position().y;
                   });
  return result;
}

}  // namespace game
