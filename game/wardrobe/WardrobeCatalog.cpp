#include "game/wardrobe/WardrobeCatalog.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/content/AssetSource.h"
#include "engine/gfx/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/RenderLayers.h"
#include "game/wardrobe/ItemPictures.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"

namespace game {
namespace {

// Sets stand this far apart when built side by side, as the book parks them.
constexpr float kSetSpacing = 20.0f;
// Depth of an item's touch box.
constexpr float kColliderDepth = 0.1f;

glm::vec3 Flat(glm::vec2 v) {
  return {v.x, v.y, 0.0f};
}

engine::SpriteRenderer& AddRenderer(engine::GameObject& object,
                                    std::shared_ptr<engine::Sprite> sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(std::move(sprite));
  renderer.setSortingLayer(ItemWearable::SORTING_LAYER_MODEL);
  renderer.setSortingOrder(order);
  return renderer;
}

// A touch box over the sprite's picture.
void FitCollider(engine::BoxCollider& collider, const engine::Sprite* sprite) {
  if (sprite == nullptr) return;
  const glm::vec2 size = sprite->size();
  const glm::vec2 pivot = sprite->pivot();
  collider.setSize({size.x, size.y, kColliderDepth});
  collider.setCenter({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f});
}

ItemWearable::Settings SettingsOf(const ArtItem& item) {
  ItemWearable::Settings settings;
  settings.slotID = item.slot;
  settings.slotConflict = item.conflicts;
  settings.position = Flat(item.localPos);
  settings.posSil = Flat(item.page.position + item.backLocalPos * item.page.scale);
  settings.costInCoin = item.lock.kind == ArtLockKind::Coins ? item.lock.coins : 0;
  settings.isRequireAds = item.lock.kind == ArtLockKind::Ad;
  settings.isDress = item.isDress;
  return settings;
}

}  // namespace

// --- Catalog ------------------------------------------------------------------------------

std::shared_ptr<WardrobeCatalog> WardrobeCatalog::Load(engine::AssetSource* source) {
  if (!source) {
    spdlog::error("No content to take the wardrobe from");
    return nullptr;
  }
  engine::LoadResult<engine::DataAsset> loaded = source->LoadDataAsset(WardrobeData::kResourcePath);
  auto wardrobe = std::dynamic_pointer_cast<const WardrobeData>(loaded.asset);
  if (!wardrobe) {
    spdlog::error("No wardrobe: {}",
                  loaded ? std::string(WardrobeData::kResourcePath) + " is not a WardrobeData"
                         : loaded.ErrorText());
    return nullptr;
  }
  return std::make_shared<WardrobeCatalog>(source, std::move(wardrobe));
}

WardrobeCatalog::WardrobeCatalog(engine::AssetSource* source,
                                 std::shared_ptr<const WardrobeData> wardrobe)
    : wardrobe_(std::move(wardrobe)),
      sprites_(source, wardrobe_),
      pictures_(std::make_shared<ItemPictures>(wardrobe_->Shapes())) {}

const ArtItemSet* WardrobeCatalog::FindSet(std::string_view id) const {
  return wardrobe_->FindSet(id);
}

// --- Builders -------------------------------------------------------------------------------

ItemWearable& BuildItem(engine::World& world, WardrobeCatalog& catalog, const ArtItem& item,
                        ItemSets& set) {
  engine::Transform* content = set.Content();
  engine::GameObject& object = world.CreateObject(item.id, content);
  object.setLayer(Configs::LAYER_2D);
  object.transform().setLocalPosition(Flat(item.page.position));
  object.transform().setLocalScale(item.page.scale);

  SpriteLibrary& sprites = catalog.sprites();
  // Tops lie on the page in the first doll's colours until the book picks.
  const std::string& spriteId = item.shirts.empty() ? item.sprite : item.shirts.front();
  engine::SpriteRenderer& renderer = AddRenderer(object, sprites.Get(spriteId), PAGE_ITEM_ORDER);

  std::vector<engine::SpriteRenderer*> attachments;
  if (!item.back.empty()) {
    engine::GameObject& back = world.CreateObject(std::string(HAIR_BACK_NAME), &object.transform());
    back.setLayer(Configs::LAYER_2D);
    back.transform().setLocalPosition(Flat(item.backLocalPos));
    attachments.push_back(&AddRenderer(back, sprites.Get(item.back), PAGE_HAIR_BACK_ORDER));
  }
  FitCollider(object.AddComponent<engine::BoxCollider>(), renderer.sprite().get());

  if (item.slot == Configs::SLOT_ID::UPPER && !item.shirts.empty()) {
    std::vector<std::shared_ptr<engine::Sprite>> shirts;
    for (const std::string& shirt : item.shirts) shirts.push_back(sprites.Get(shirt));
    set.AddShirts(&renderer, std::move(shirts));
  }

  // Added last: it takes its page place and parts from what is there now.
  auto& wearable = object.AddComponent<ItemWearable>();
  wearable.Configure(SettingsOf(item));
  wearable.SetItemSet(&set);
  wearable.SetAttachments(std::move(attachments));
  return wearable;
}

ItemSets& BuildItemSet(engine::World& world, WardrobeCatalog& catalog, const ArtItemSet& set,
                       int pageSide, engine::Transform* parent) {
  engine::GameObject& root =
      world.CreateObject(set.catalogName + std::string(SET_NAME_SUFFIX), parent);
  root.setLayer(Configs::LAYER_2D);
  auto& itemSets = root.AddComponent<ItemSets>();
  itemSets.SetCatalogName(set.catalogName);
  itemSets.SetHost(catalog.host());
  itemSets.SetPictures(catalog.pictures());

  const ArtBook& book = catalog.wardrobe().book;
  engine::GameObject& page = world.CreateObject(std::string(PAGE_NAME), &root.transform());
  page.setLayer(Configs::LAYER_2D);
  engine::SpriteRenderer& paper = AddRenderer(page, nullptr, PAGE_ORDER);
  itemSets.SetPaper(&paper,
                    {catalog.sprites().Get(book.pages[0]), catalog.sprites().Get(book.pages[1])});
  itemSets.ShowOnSide(pageSide);

  engine::GameObject& content = world.CreateObject(std::string(CONTENT_NAME), &root.transform());
  content.setLayer(Configs::LAYER_2D);
  itemSets.SetContent(content.transform());

  engine::GameObject& lens = world.CreateObject(std::string(PAGE_CAMERA_NAME), &root.transform());
  lens.transform().setLocalPosition({0.0f, 0.0f, -PAGE_CAMERA_DISTANCE});
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.setOrthographic(true);
  camera.setCullingMask(1 << Configs::LAYER_2D);
  camera.setClearColor(glm::vec4(0.0f));
  itemSets.SetCamera(camera);

  for (const std::string& id : set.items) {
    if (const ArtItem* item = catalog.wardrobe().FindItem(id)) {
      BuildItem(world, catalog, *item, itemSets);
    }
  }
  return itemSets;
}

std::vector<ItemSets*> BuildWardrobe(engine::World& world, WardrobeCatalog& catalog,
                                     engine::Transform* parent) {
  std::vector<ItemSets*> sets;
  const auto& all = catalog.wardrobe().sets;
  for (size_t i = 0; i < all.size(); ++i) {
    ItemSets& set = BuildItemSet(world, catalog, all[i], static_cast<int>(i % 2), parent);
    set.transform().setLocalPosition({kSetSpacing * static_cast<float>(i), 0.0f, 0.0f});
    sets.push_back(&set);
  }
  return sets;
}

std::function<ItemSets*(engine::World&, engine::Transform*)> ItemSetMaker(
    std::shared_ptr<WardrobeCatalog> catalog, std::string setId, int pageSide) {
  return [catalog = std::move(catalog), setId = std::move(setId), pageSide](
             engine::World& world, engine::Transform* parent) -> ItemSets* {
    const ArtItemSet* set = catalog ? catalog->FindSet(setId) : nullptr;
    if (set == nullptr) {
      spdlog::warn("The wardrobe has no item set '{}'", setId);
      return nullptr;
    }
    return &BuildItemSet(world, *catalog, *set, pageSide, parent);
  };
}

}  // namespace game
