/*
 * Looks up wardrobe entries by linear scan and derives what others need from the loaded data. The
 * Find methods return a pointer into the vectors, so it holds only while those stay unchanged; for
 * duplicate ids the first entry wins.
 */
#include "game/wardrobe/WardrobeData.h"

#include <string>

#include "game/wardrobe/SlotId.h"

namespace game {

const ArtItem* WardrobeData::FindItem(std::string_view id) const {
  for (const ArtItem& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

const ArtItemSet* WardrobeData::FindSet(std::string_view id) const {
  for (const ArtItemSet& set : sets) {
    if (set.id == id) return &set;
  }
  return nullptr;
}

const ArtDoll* WardrobeData::FindDoll(int index) const {
  for (const ArtDoll& doll : dolls) {
    if (doll.index == index) return &doll;
  }
  return nullptr;
}

const ArtMakeupPage* WardrobeData::FindMakeupPage(Configs::MAKE_UP_TYPE kind) const {
  for (const ArtMakeupPage& page : makeupPages) {
    if (page.kind == kind) return &page;
  }
  return nullptr;
}

ArtRigSlot WardrobeData::Slot(Configs::SLOT_ID slot) const {
  // find is used because operator[] would insert and cannot run on a const map; the result is a
  // copy, so the default slot can be returned too.
  const auto it = rig.slots.find(slot);
  return it == rig.slots.end() ? ArtRigSlot{} : it->second;
}

ArtItemShapes WardrobeData::Shapes() const {
  ArtItemShapes shapes;
  shapes.outlineColour = book.outline.colour;
  shapes.outlineWidthPx = book.outline.widthPx;
  shapes.glowColour = book.outline.glowColour;
  shapes.glowWidthPx = book.outline.glowWidthPx;
  // The opacity replaces the colour's own alpha: colour (0, 0, 0, 1) with opacity 0.5 gives (0, 0,
  // 0, 0.5).
  shapes.silhouetteColour = glm::vec4(glm::vec3(book.silhouette.colour), book.silhouette.opacity);
  return shapes;
}

std::string SpritePathOf(std::string_view spriteId) {
  return "art/" + std::string(spriteId);
}

}  // namespace game
