#pragma once
// The first wardrobe as designers author it (content/Wardrobe/Wardrobe.json,
// a data asset): the doll rig (one anchor and base sorting order per body
// slot), the three dolls, the makeup layers, the book pieces, the item sets
// and their garments.
//
// Pictures are named by sprite id, the cooked picture's path under art/
// ("dolls/doll1/body" is the resource "art/dolls/doll1/body"); a picture's
// pivot, density and rig position come from its sprite sidecars. Loading the
// asset loads every picture it names, so a wrong id is an error of the file
// at the field that names it. The rules between fields (a top has one
// picture per doll, an item's set lists it, ...) are in WardrobeRules.h.

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/core/MakeUpType.h"
#include "game/wardrobe/ItemShapeStyle.h"
#include "game/wardrobe/SlotId.h"

namespace game {

// A body slot of the shared doll rig.
struct ArtRigSlot {
  int index = 0;           // the slot's number (Configs::SLOT_ID), as a check
  glm::vec2 anchor{0.0f};  // doll-local position of the slot's transform
  int sortingOrder = 0;    // the slot's base sorting order
};

// Sorting orders of the doll's own pieces, which no slot holds.
struct ArtRigOrders {
  int hairBack = 5;
  int body = 10;
  int face = 12;
};

// The frame every doll part and garment is drawn in (content/art/README.md).
struct ArtRig {
  float pixelsPerUnit = 100.0f;
  glm::vec2 canvasPx{0.0f};
  glm::vec2 originPx{0.0f};
  float heightUnits = 0.0f;
  std::map<Configs::SLOT_ID, ArtRigSlot> slots;  // every slot
  ArtRigOrders sortingOrder;
};

struct ArtDoll {
  int index = 0;
  std::string name;
  glm::vec4 skin{1.0f};
  std::string body;  // sprite ids
  std::string face;
  std::string hairBack;  // drawn behind the body, part of the default hair
  // What each slot shows while empty (a subset of the slots).
  std::map<Configs::SLOT_ID, std::string> defaults;
};

enum class ArtLockKind { Free, Coins, Ad };

struct ArtLock {
  ArtLockKind kind = ArtLockKind::Free;
  int coins = 0;  // the price of a Coins lock
};

// Where an item lies on its book page: page units from the page centre.
struct ArtPagePlace {
  glm::vec2 position{0.0f};
  float scale = 1.0f;
};

struct ArtItem {
  std::string id;  // unique across all sets: it names the item's object and its unlock key
  std::string set;
  std::string title;
  Configs::SLOT_ID slot = Configs::SLOT_ID::HEAD;
  std::string sprite;
  // Two-part hair: the back hair sprite (empty for none) and its position
  // relative to the front.
  std::string back;
  glm::vec2 backLocalPos{0.0f};
  // Tops: the variant drawn with each doll's arms, by doll index.
  std::vector<std::string> shirts;
  std::string icon;
  glm::vec2 localPos{0.0f};  // position inside the slot when worn
  ArtLock lock;
  std::vector<Configs::SLOT_ID> conflicts;
  bool isDress = false;
  ArtPagePlace page;
};

struct ArtItemSet {
  std::string id;
  std::string catalogName;
  glm::vec4 colour{1.0f};
  std::vector<std::string> items;  // item ids in page order
};

struct ArtMakeup {
  std::string sprite;
  Configs::SLOT_ID slot = Configs::SLOT_ID::EYES;
  glm::vec2 localPos{0.0f};
};

// One row of the makeup kit: the tools of one kind, in kit order. Tool i
// applies the makeup layer `layers[i]` (an index into `makeup`); a blush
// pot also gives the brush tip its colour. An eyelash row starts with one
// layer per doll (tool 0 is the doll's own lashes, so it applies the layer
// of the doll being made up), then the styles.
struct ArtMakeupPage {
  Configs::MAKE_UP_TYPE kind = Configs::MAKE_UP_TYPE::CHEEK;
  std::vector<int> layers;
  std::vector<glm::vec4> colours;  // blush: the brush tip's colour per pot
};

// The outline drawn around a worn item from its alpha.
struct ArtOutline {
  glm::vec4 colour{1.0f};
  float widthPx = 10.0f;
  glm::vec4 glowColour{1.0f};
  float glowWidthPx = 0.0f;
};

// A flat tint of an item's shape: the silhouette left on the page, the
// shadow items cast on it.
struct ArtTint {
  glm::vec4 colour{0.0f, 0.0f, 0.0f, 1.0f};
  float opacity = 1.0f;
  glm::vec2 offsetPx{0.0f};
};

struct ArtBook {
  std::string spread;
  std::vector<std::string> pages;  // left and right page backgrounds
  std::vector<std::string> anchorMarks;
  std::vector<std::string> nameTags;  // left and right
  std::string nextButton;
  std::string nextButtonGlow;
  std::string priceTag;
  std::string adBadge;
  ArtOutline outline;
  ArtTint silhouette;
  ArtTint pageShadow;
};

class WardrobeData final : public engine::DataAsset {
 public:
  static constexpr std::string_view RESOURCE_PATH = "Wardrobe/Wardrobe";

  ArtRig rig;
  std::vector<ArtDoll> dolls;
  std::vector<ArtMakeup> makeup;
  std::vector<ArtMakeupPage> makeupPages;  // the kit's rows
  ArtBook book;
  std::vector<ArtItemSet> sets;
  std::vector<ArtItem> items;

  const ArtItem* FindItem(std::string_view id) const;
  const ArtItemSet* FindSet(std::string_view id) const;
  const ArtDoll* FindDoll(int index) const;
  // The kit's row of tools of `kind`; null when there is none.
  const ArtMakeupPage* FindMakeupPage(Configs::MAKE_UP_TYPE kind) const;
  // The rig's slot; a default one for a slot the rig lacks (the rules
  // report that).
  ArtRigSlot Slot(Configs::SLOT_ID slot) const;
  // How outlines and silhouettes of this wardrobe's garments look.
  ArtItemShapes Shapes() const;
};

// The resource path of a sprite id: "art/<id>".
std::string SpritePathOf(std::string_view spriteId);

}  // namespace game
