/*
 * Keeps the chosen pack indices in a vector whose positions are the slot numbers, and converts it
 * to and from the stored slots.
 */
#include "game/collection/CollectionSlots.h"

#include <algorithm>

#include "game/core/UserData.h"

namespace game::collection {

CollectionSlots CollectionSlots::Restore(int packCount) {
  std::vector<int> stored;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) stored.push_back(UserData::GetCollectionData(slot));
  CollectionSlots slots;
  for (int index = 0; index < packCount; ++index) {
    // Walking the table and not the slots drops duplicates and indices outside it, but also the
    // old order: stored 2, 0, -1 over three packs gives {0, 2}.
    if (std::find(stored.begin(), stored.end(), index) != stored.end()) slots.Toggle(index);
  }
  return slots;
}

void CollectionSlots::Toggle(int index) {
  if (const auto at = std::find(chosen_.begin(), chosen_.end(), index); at != chosen_.end()) {
    chosen_.erase(at);
    return;
  }
  chosen_.push_back(index);
  // The new pack goes in at the back, so the front is the oldest: {0, 1, 2} plus 3 becomes {1, 2,
  // 3}.
  if (chosen_.size() > static_cast<size_t>(SLOT_COUNT)) chosen_.erase(chosen_.begin());
}

int CollectionSlots::SlotOf(int index) const {
  const auto at = std::find(chosen_.begin(), chosen_.end(), index);
  return at == chosen_.end() ? -1 : static_cast<int>(at - chosen_.begin());
}

void CollectionSlots::Save() const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const bool used = slot < static_cast<int>(chosen_.size());
    UserData::SetCollectionData(slot, used ? chosen_[slot] : UserData::NO_COLLECTION_DATA);
  }
}

}  // namespace game::collection
