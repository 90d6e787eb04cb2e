#pragma once
// The collection popup: every outfit pack of the collection table in a
// grid, owned ones bright, locked ones masked with a hint on tap. Up to
// three owned packs are chosen (CollectionSlots); their sets join the
// fashion book after the story's own pages, in slot order. The cells are
// made from the template cell at the first opening and kept; their lock
// states are read again each time the popup opens.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/collection/CollectionSlots.h"
#include "game/ui/popups/Popup.h"

namespace game {

class ItemCollection;

class CollectionView : public Popup {
 public:
  // --- Template fields ------------------------------------------------------------
  engine::Handle<engine::GameObject> content;  // parent of the cells
  engine::Handle<ItemCollection> tempItem;     // the cell template, kept hidden
  int columns = 2;
  // From one cell to the next in the grid, in canvas units.
  float columnStep = 420.0f;
  float rowStep = 440.0f;

  // --- Operations -----------------------------------------------------------------
  void OnShow() override;
  void OnClickHide(bool isFade) override;
  // Makes a cell per pack and restores the stored choice (in table order).
  void InitCollection();
  // Chooses `item` or lets it go; `isUpdated` stores the choice at once.
  void OnSelectItem(ItemCollection& item, bool isUpdated);
  // Writes the choice into the three slots and numbers the chosen cells.
  void SaveData();

  const std::vector<engine::Handle<ItemCollection>>& Cells() const { return cells_; }
  const collection::CollectionSlots& Slots() const { return slots_; }
  bool IsInit() const { return isInit_; }

 protected:
  void OnEnable() override;

 private:
  ItemCollection* CellOf(int index) const;

  std::vector<engine::Handle<ItemCollection>> cells_;
  collection::CollectionSlots slots_;
  bool isInit_ = false;
};

}  // namespace game
