#pragma once
// One body slot of a doll: the anchor that worn items hang from, what is
// worn there, what the doll shows while nothing is, and the base sorting
// order of the slot. A doll keeps one per Configs::SLOT_ID, indexed by its
// value.
//
// Everything is held by handle, so a slot whose anchor, item or default was
// destroyed simply reads as not having it.

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

class SlotData {
 public:
  SlotData() = default;
  SlotData(engine::GameObject* slot, engine::GameObject* defaultItem, int baseIndex)
      : slot_(slot), defaultItem_(defaultItem), baseIndex_(baseIndex) {}

  // The anchor under the doll; null for a slot this doll does not have.
  engine::Transform* Slot() const { return slot_ ? &slot_->transform() : nullptr; }
  engine::GameObject* SlotObject() const { return slot_.get(); }
  ItemWearable* Item() const { return item_.get(); }
  engine::GameObject* DefaultItem() const { return defaultItem_.get(); }
  int BaseIndex() const { return baseIndex_; }

  void SetItem(ItemWearable* item) { item_ = engine::Handle<ItemWearable>(item); }

 private:
  engine::Handle<engine::GameObject> slot_;
  engine::Handle<ItemWearable> item_;
  engine::Handle<engine::GameObject> defaultItem_;
  int baseIndex_ = 0;
};

}  // namespace game
