#pragma once
// The first wardrobe, as its data describes it (WardrobeData.h): its item
// sets (book pages) and their garments, built as scene objects from the
// cooked sprites.
//
// The catalog holds what the builders share (the wardrobe, the loaded
// sprites, the outline and silhouette pictures). The builders are plain
// functions so that data-made templates can replace them one by one.
//
// A built set:
//   "<Catalog name> Set"        ItemSets, on LAYER_2D
//     Page                      the paper page (left or right art, by the
//                               side it lies on; not in the page picture)
//     Content                   one child per garment, in page order:
//       <item id>               SpriteRenderer, BoxCollider, ItemWearable
//         Back                  two-part hair only: the back hair
//     PageCamera                orthographic, sees LAYER_2D, frames the page

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/wardrobe/SpriteLibrary.h"
#include "game/wardrobe/WardrobeData.h"

namespace engine {
class AssetSource;
class Transform;
class World;
}  // namespace engine

namespace game {

class ItemPictures;
class ItemSets;
class ItemWearable;
class WardrobeHost;

class WardrobeCatalog {
 public:
  // The wardrobe at WardrobeData::kResourcePath and its pictures, from
  // `source` (which must outlive the catalog); null (logged) without a
  // source or when the wardrobe does not load.
  static std::shared_ptr<WardrobeCatalog> Load(engine::AssetSource* source);
  WardrobeCatalog(engine::AssetSource* source, std::shared_ptr<const WardrobeData> wardrobe);
  WardrobeCatalog(const WardrobeCatalog&) = delete;
  WardrobeCatalog& operator=(const WardrobeCatalog&) = delete;

  const WardrobeData& wardrobe() const { return *wardrobe_; }
  SpriteLibrary& sprites() { return sprites_; }
  const std::shared_ptr<ItemPictures>& pictures() const { return pictures_; }
  const ArtItemSet* FindSet(std::string_view id) const;

  // Analytics, popups and sounds for the sets built from here (not owned;
  // may stay null).
  void SetHost(WardrobeHost* host) { host_ = host; }
  WardrobeHost* host() const { return host_; }

 private:
  std::shared_ptr<const WardrobeData> wardrobe_;
  SpriteLibrary sprites_;
  std::shared_ptr<ItemPictures> pictures_;
  WardrobeHost* host_ = nullptr;
};

// Object names of the parts of a built set.
inline constexpr std::string_view SET_NAME_SUFFIX = " Set";
inline constexpr std::string_view PAGE_NAME = "Page";
inline constexpr std::string_view CONTENT_NAME = "Content";
inline constexpr std::string_view PAGE_CAMERA_NAME = "PageCamera";
inline constexpr std::string_view HAIR_BACK_NAME = "Back";
// Sorting orders on a page: the paper under everything, the back hair of a
// two-part item just under its front.
inline constexpr int PAGE_ORDER = -100;
inline constexpr int PAGE_ITEM_ORDER = 10;
inline constexpr int PAGE_HAIR_BACK_ORDER = 9;
// The page camera stands this far in front of the page.
inline constexpr float PAGE_CAMERA_DISTANCE = 10.0f;

// The set `set` at the origin under `parent` (a scene root when null).
// `pageSide` 0 lays it on a left page, 1 on a right one, until whoever shows
// it lays it on another side (ItemSets::ShowOnSide).
ItemSets& BuildItemSet(engine::World& world, WardrobeCatalog& catalog, const ArtItemSet& set,
                       int pageSide, engine::Transform* parent = nullptr);
// One garment of `set`, a child of the set's content.
ItemWearable& BuildItem(engine::World& world, WardrobeCatalog& catalog, const ArtItem& item,
                        ItemSets& set);
// Every set of the wardrobe in order, side by side under `parent`, far
// enough apart that no page camera sees a neighbour.
std::vector<ItemSets*> BuildWardrobe(engine::World& world, WardrobeCatalog& catalog,
                                     engine::Transform* parent = nullptr);
// A maker for the fashion book: builds set `setId` (null when the catalog
// does not have it). The maker keeps the catalog alive.
std::function<ItemSets*(engine::World&, engine::Transform*)> ItemSetMaker(
    std::shared_ptr<WardrobeCatalog> catalog, std::string setId, int pageSide);

}  // namespace game
