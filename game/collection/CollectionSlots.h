#pragma once
// The packs the player has chosen, oldest first, at most three: what the
// three stored slots "CollectionItemData0..2" hold, in that order, with -1
// after them. Choosing a fourth pack lets the oldest go; choosing a chosen
// pack again lets it go and the later ones move up a slot.

#include <vector>

namespace game::collection {

inline constexpr int SLOT_COUNT = 3;

class CollectionSlots {
 public:
  // The stored choice over a table of `packCount` packs, re-read in table
  // order: each pack that some slot names is chosen once. Not saved yet.
  static CollectionSlots Restore(int packCount);

  // Chooses pack `index`, or lets it go when it is chosen.
  void Toggle(int index);
  bool IsChosen(int index) const { return SlotOf(index) >= 0; }
  // The slot (0-based) pack `index` is in; -1 when it is not chosen.
  int SlotOf(int index) const;
  const std::vector<int>& Chosen() const { return chosen_; }

  // Writes the chosen packs into the slots in order, -1 into the rest.
  void Save() const;

 private:
  std::vector<int> chosen_;
};

}  // namespace game::collection
