#pragma once
// The book's item sets made from their prefabs and filled from the wardrobe
// data (WardrobeCatalog): a page (content/Prefabs/ItemSetPage.json) and one
// garment place (content/Prefabs/PageItem.json) per item of the set.
//
// A made set:
//   "<Catalog name> Set"        ItemSets, on LAYER_2D
//     Page                      the paper page (left or right art, by the
//                               side it lies on; not in the page picture)
//     Content                   one child per garment, in page order:
//       <item id>               SpriteRenderer, BoxCollider, ItemWearable
//         Back                  two-part hair only: the back hair
//     PageCamera                orthographic, sees LAYER_2D, frames the page
//
// The page's prefab is inactive: every garment wakes once it is in its
// place with its settings, and the set wakes whole.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class Transform;
class World;
}  // namespace engine

namespace game {

class ItemSets;
class WardrobeCatalog;
struct ArtItemSet;

struct ItemSetPrefabs {
  std::shared_ptr<const engine::Prefab> page;  // its root carries ItemSets
  std::shared_ptr<const engine::Prefab> item;  // its root carries ItemWearable
};

// Set `set` at the origin under `parent` (a scene root when null).
// `pageSide` 0 lays it on a left page, 1 on a right one, until whoever shows
// it lays it on another side (ItemSets::ShowOnSide).
ItemSets& MakeItemSet(engine::World& world, WardrobeCatalog& catalog, const ItemSetPrefabs& prefabs,
                      const ArtItemSet& set, int pageSide, engine::Transform* parent = nullptr);
// Every set of the wardrobe in order, side by side under `parent`, far
// enough apart that no page camera sees a neighbour.
std::vector<ItemSets*> MakeWardrobe(engine::World& world, WardrobeCatalog& catalog,
                                    const ItemSetPrefabs& prefabs,
                                    engine::Transform* parent = nullptr);
// A maker for the fashion book: makes set `setId` (null when the catalog
// does not have it). The maker keeps the catalog alive.
std::function<ItemSets*(engine::World&, engine::Transform*)> ItemSetMaker(
    std::shared_ptr<WardrobeCatalog> catalog, ItemSetPrefabs prefabs, std::string setId,
    int pageSide);

}  // namespace game
