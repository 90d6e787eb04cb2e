#pragma once
// The art manifest (content/art/manifest.json) read into plain records: every
// cooked sprite with its pivot and density, the doll rig (one anchor and base
// sorting order per body slot), the three dolls, the wardrobe items and their
// item sets, the makeup layers and the book pieces the wardrobe draws.
//
// The manifest is the one description of the first wardrobe, so the builders
// (WardrobeCatalog, DollFactory) read it directly instead of a copy of it.

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Configs.h"

namespace game {

// One cooked picture: "<content>/art/<file>".
struct ArtSprite {
  std::string file;
  glm::ivec2 sizePx{0};
  glm::vec2 pivot{0.5f};  // fractions from the bottom-left
  float pixelsPerUnit = 100.0f;
  // Doll parts and garments: where the pivot sits relative to the doll's origin.
  std::optional<glm::vec2> rigPosition;
  // Pieces that carry a text (the price tag): its box in pixels (x, y, width,
  // height from the top-left) and colour.
  std::optional<glm::vec4> textRectPx;
  glm::vec4 textColour{0.0f, 0.0f, 0.0f, 1.0f};
};

// A body slot of the shared doll rig.
struct ArtRigSlot {
  glm::vec2 anchor{0.0f};  // doll-local position of the slot's transform
  int sortingOrder = 0;    // the slot's base sorting order
};

struct ArtDoll {
  int index = 0;
  std::string name;
  std::string body;  // sprite ids
  std::string face;
  std::string hairBack;  // drawn behind the body, part of the default hair
  // What each slot shows while empty (a subset of the slots).
  std::map<Configs::SLOT_ID, std::string> defaults;
};

enum class ArtLockKind { Free, Coins, Ad };

struct ArtItem {
  std::string id;  // unique across all sets: it names the item's object and its unlock key
  std::string set;
  std::string title;
  Configs::SLOT_ID slot = Configs::SLOT_ID::HEAD;
  std::string sprite;
  // Two-part hair: the back hair sprite and its position relative to the front.
  std::optional<std::string> back;
  glm::vec2 backLocalPos{0.0f};
  // Tops: the variant drawn with each doll's arms, by doll index.
  std::vector<std::string> shirts;
  std::string icon;
  glm::vec2 localPos{0.0f};  // position inside the slot when worn
  ArtLockKind lock = ArtLockKind::Free;
  int coins = 0;
  std::vector<Configs::SLOT_ID> conflicts;
  bool isDress = false;
  glm::vec2 pagePosition{0.0f};  // page units from the page centre
  float pageScale = 1.0f;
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

// How the outline of a worn item and the silhouette left on the page look.
struct ArtItemShapes {
  glm::vec4 outlineColour{1.0f};
  float outlineWidthPx = 10.0f;
  glm::vec4 glowColour{1.0f};
  float glowWidthPx = 6.0f;
  glm::vec4 silhouetteColour{0.0f, 0.0f, 0.0f, 0.22f};  // alpha = opacity
};

struct ArtBook {
  std::array<std::string, 2> pages;  // left and right page backgrounds
  std::string priceTag;
  std::string adBadge;
  ArtItemShapes shapes;
};

struct ArtManifest {
  std::map<std::string, ArtSprite, std::less<>> sprites;
  std::vector<ArtDoll> dolls;
  std::array<ArtRigSlot, Configs::SLOT_ID_COUNT> slots{};
  int hairBackOrder = 5;
  int bodyOrder = 10;
  int faceOrder = 12;
  std::vector<ArtItemSet> sets;
  std::map<std::string, ArtItem, std::less<>> items;
  std::vector<ArtMakeup> makeup;
  ArtBook book;

  const ArtSprite* FindSprite(std::string_view id) const;
  const ArtItem* FindItem(std::string_view id) const;
  const ArtDoll* FindDoll(int index) const;
};

// The slot named as in the manifest and in Configs ("HAIR", "PROP_LEFT"...).
std::optional<Configs::SLOT_ID> SlotIdFromName(std::string_view name);

// Reads and checks a manifest. Nothing (and a logged reason) when the text is
// not a manifest, names an unknown slot, or an item set lists an unknown item.
std::optional<ArtManifest> ParseArtManifest(std::string_view text);
std::optional<ArtManifest> LoadArtManifest(const std::filesystem::path& file);

}  // namespace game
