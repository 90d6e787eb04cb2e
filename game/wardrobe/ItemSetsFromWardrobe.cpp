/*
 * Builds item sets from two prefabs and the wardrobe data. MakeItemSet makes the page, hands it
 * its services and paper, lets PlaceItem add a garment for each item id the wardrobe knows, and
 * switches the root on last. The page prefab is inactive, so a garment gets its sprite, place and
 * settings before it wakes; filling a set that is already active would let garments remember the
 * wrong place. MakeWardrobe lines up the sets of the whole wardrobe this way, while ItemSetMaker
 * puts the same work off into a function to be called later.
 */
#include "game/wardrobe/ItemSetsFromWardrobe.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/gfx/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

constexpr std::string_view SET_NAME_SUFFIX = " Set";
// PlaceItem looks the child up by this name, so it must match the one in the item prefab.
constexpr std::string_view HAIR_BACK_NAME = "Back";
// Sets stand this far apart when made side by side, as the book parks them.
constexpr float SET_SPACING = 20.0f;
// Depth of an item's touch box.
constexpr float COLLIDER_DEPTH = 0.1f;

glm::vec3 Flat(glm::vec2 v) {
  return {v.x, v.y, 0.0f};
}

// A touch box over the sprite's picture.
void FitCollider(engine::BoxCollider& collider, const engine::Sprite* sprite) {
  // Without a sprite the box keeps the size and centre it came with.
  if (sprite == nullptr) return;
  const glm::vec2 size = sprite->size();
  const glm::vec2 pivot = sprite->pivot();
  collider.setSize({size.x, size.y, COLLIDER_DEPTH});
  // The pivot lies at the object's origin, so the box moves by the way from the pivot to the
  // middle: a sprite 2 units high with pivot y 0 gets its centre at y = 1, a centred pivot gives
  // 0.
  collider.setCenter({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f});
}

ItemWearable::Settings SettingsOf(const ArtItem& item) {
  ItemWearable::Settings settings;
  settings.slotID = item.slot;
  settings.slotConflict = item.conflicts;
  settings.position = Flat(item.localPos);
  // The silhouette is a child of the page, not of the item, so the back hair's offset is brought
  // into page space: an item at x = 2 with scale 0.5 and a back offset of 0.4 gives 2.2.
  settings.posSil = Flat(item.page.position + item.backLocalPos * item.page.scale);
  // The price counts for a coin lock only; with another kind of lock the cost is 0 whatever the
  // data holds.
  settings.costInCoin = item.lock.kind == ArtLockKind::Coins ? item.lock.coins : 0;
  settings.isRequireAds = item.lock.kind == ArtLockKind::Ad;
  settings.isDress = item.isDress;
  return settings;
}

// One garment of `set` in a new place under the set's content; it wakes
// with the set.
void PlaceItem(engine::World& world, WardrobeCatalog& catalog, const engine::Prefab& place,
               const ArtItem& item, ItemSets& set) {
  engine::GameObject& object = engine::Instantiate(place, world, set.Content());
  object.setName(item.id);
  object.transform().setLocalPosition(Flat(item.page.position));
  object.transform().setLocalScale(item.page.scale);

  SpriteLibrary& sprites = catalog.sprites();
  // Tops lie on the page in the first doll's colours until the book picks.
  const std::string& spriteId = item.shirts.empty() ? item.sprite : item.shirts.front();
  auto* renderer = object.GetComponent<engine::SpriteRenderer>();
  renderer->setSprite(sprites.Get(spriteId));

  std::vector<engine::SpriteRenderer*> attachments;
  if (engine::Transform* back = object.transform().Find(HAIR_BACK_NAME)) {
    if (item.back.empty()) {
      // ItemWearable takes the first child of a hair item for its back hair, so an unused place
      // must be gone before the set wakes.
      world.DestroyImmediate(back->gameObject());
    } else {
      back->setLocalPosition(Flat(item.backLocalPos));
      auto* backRenderer = back->gameObject().GetComponent<engine::SpriteRenderer>();
      backRenderer->setSprite(sprites.Get(item.back));
      attachments.push_back(backRenderer);
    }
  }
  if (auto* collider = object.GetComponent<engine::BoxCollider>()) {
    FitCollider(*collider, renderer->sprite().get());
  }

  if (item.slot == Configs::SLOT_ID::UPPER && !item.shirts.empty()) {
    std::vector<std::shared_ptr<engine::Sprite>> shirts;
    for (const std::string& shirt : item.shirts) shirts.push_back(sprites.Get(shirt));
    set.AddShirts(renderer, std::move(shirts));
  }

  // It takes its page place and parts from what is there when it wakes.
  auto* wearable = object.GetComponent<ItemWearable>();
  // This has to come before the set wakes: the silhouette made at the start needs the settings for
  // its place and the set for its picture.
  wearable->Configure(SettingsOf(item));
  wearable->SetItemSet(&set);
  wearable->SetAttachments(std::move(attachments));
}

}  // namespace

ItemSets& MakeItemSet(engine::World& world, WardrobeCatalog& catalog, const ItemSetPrefabs& prefabs,
                      const ArtItemSet& set, int pageSide, engine::Transform* parent) {
  engine::GameObject& root = engine::Instantiate(*prefabs.page, world, parent);
  root.setName(set.catalogName + std::string(SET_NAME_SUFFIX));
  // The level's checks make sure the roots carry their components.
  ItemSets& itemSets = *root.GetComponent<ItemSets>();
  itemSets.SetCatalogName(set.catalogName);
  itemSets.SetHost(catalog.host());
  itemSets.SetPictures(catalog.pictures());

  const ArtBook& book = catalog.wardrobe().book;
  // The renderer is the one the prefab already has; only the two drawings are new. They must be in
  // place before ShowOnSide picks one.
  itemSets.SetPaper(itemSets.Paper(),
                    {catalog.sprites().Get(book.pages[0]), catalog.sprites().Get(book.pages[1])});
  itemSets.ShowOnSide(pageSide);

  for (const std::string& id : set.items) {
    // An id the wardrobe does not know is skipped, so a page can hold fewer garments than its set
    // lists.
    if (const ArtItem* item = catalog.wardrobe().FindItem(id)) {
      PlaceItem(world, catalog, *prefabs.item, *item, itemSets);
    }
  }
  root.SetActive(true);
  return itemSets;
}

std::vector<ItemSets*> MakeWardrobe(engine::World& world, WardrobeCatalog& catalog,
                                    const ItemSetPrefabs& prefabs, engine::Transform* parent) {
  std::vector<ItemSets*> sets;
  const auto& all = catalog.wardrobe().sets;
  for (size_t i = 0; i < all.size(); ++i) {
    // Sides alternate as in a book: sets 0 and 2 lie left, sets 1 and 3 right.
    ItemSets& set = MakeItemSet(world, catalog, prefabs, all[i], static_cast<int>(i % 2), parent);
    // Set 3 stands at x = 60. The step must stay wider than a page, which is 17.33 units.
    set.transform().setLocalPosition({SET_SPACING * static_cast<float>(i), 0.0f, 0.0f});
    sets.push_back(&set);
  }
  return sets;
}

std::function<ItemSets*(engine::World&, engine::Transform*)> ItemSetMaker(
    std::shared_ptr<WardrobeCatalog> catalog, ItemSetPrefabs prefabs, std::string setId,
    int pageSide) {
  return [catalog = std::move(catalog), prefabs = std::move(prefabs), setId = std::move(setId),
          pageSide](engine::World& world, engine::Transform* parent) -> ItemSets* {
    // The set is looked up at each call, so the maker holds an id and not a pointer into the
    // catalog's data.
    const ArtItemSet* set = catalog ? catalog->FindSet(setId) : nullptr;
    if (set == nullptr) {
      spdlog::warn("The wardrobe has no item set '{}'", setId);
      return nullptr;
    }
    // MakeItemSet and PlaceItem use both prefabs unchecked, so this must come first.
    if (!prefabs.page || !prefabs.item) {
      spdlog::error("No prefab to make item set '{}' from", setId);
      return nullptr;
    }
    return &MakeItemSet(world, *catalog, prefabs, *set, pageSide, parent);
  };
}

}  // namespace game
