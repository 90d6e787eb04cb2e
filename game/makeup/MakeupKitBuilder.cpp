/*
 * The checks that can return null come first; only then is the kit filled. The wardrobe's makeup
 * layers become templates under a hidden holder, and those templates are dealt to the kit in rows,
 * one for each makeup page. Pages name their layers by index, so the template list must keep the
 * wardrobe's order. Lashes, hands and links follow, and the kit is handed back still switched off.
 */
#include "game/makeup/MakeupKitBuilder.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RenderLayers.h"
#include "game/makeup/MakeupKit.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

// One template per makeup layer of the wardrobe, in its order: what the doll
// copies onto her slot.
std::vector<ItemWearable*> BuildLayers(engine::World& world, WardrobeCatalog& catalog,
                                       engine::Transform& holder) {
  std::vector<ItemWearable*> layers;
  const std::vector<ArtMakeup>& makeup = catalog.wardrobe().makeup;
  for (size_t i = 0; i < makeup.size(); ++i) {
    const ArtMakeup& art = makeup[i];
    engine::GameObject& object = world.CreateObject(art.sprite, &holder);
    object.setLayer(Configs::LAYER_MODEL);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.setSprite(catalog.sprites().Get(art.sprite));
    renderer.setSortingLayer(ItemWearable::SORTING_LAYER_MODEL);
    auto& layer = object.AddComponent<ItemWearable>();
    ItemWearable::Settings settings;
    settings.slotID = art.slot;
    settings.position = {art.localPos.x, art.localPos.y, 0.0f};
    layer.Configure(settings);
    layer.SetIsClone(true);
    // Pushed for each entry without skipping, so template i stays the one for makeup entry i,
    // which the page indices rely on.
    layers.push_back(&layer);
  }
  return layers;
}

void GiveLayers(MakeupKit& kit, const WardrobeData& wardrobe,
                const std::vector<ItemWearable*>& all) {
  for (const ArtMakeupPage& page : wardrobe.makeupPages) {
    std::vector<ItemWearable*> row;
    for (int index : page.layers) {
      // An index outside the list gives a null entry instead of being dropped, so later layers
      // keep their tool index: with three templates, {0, 7, 2} becomes template 0, null, template
      // 2. The test against zero must come before the cast, which would turn a negative index into
      // a huge one.
      const bool known = index >= 0 && index < static_cast<int>(all.size());
      row.push_back(known ? all[static_cast<size_t>(index)] : nullptr);
    }
    kit.SetLayers(page.kind, std::move(row));
    if (page.kind == Configs::MAKE_UP_TYPE::CHEEK) kit.SetBrushColor(page.colours);
  }
}

}  // namespace

MakeupKit* BuildMakeupKit(engine::World& world, WardrobeCatalog& catalog, HandController* hand,
                          TutorialHand* tutHand, MakeupKitLinks links) {
  engine::Resources* resources = world.resources();
  if (resources == nullptr) {
    spdlog::error("No makeup kit: the game has no content to load {} from", MAKEUP_KIT_PREFAB);
    return nullptr;
  }
  const auto prefab = resources->Load<engine::Prefab>(MAKEUP_KIT_PREFAB);
  if (!prefab) {
    spdlog::error("No makeup kit: {}", prefab.ErrorText());
    return nullptr;
  }
  engine::GameObject& root = engine::Instantiate(*prefab, world);
  auto* kit = root.GetComponent<MakeupKit>();
  if (kit == nullptr) {
    spdlog::error("No makeup kit: the root of {} has no MakeupKit", MAKEUP_KIT_PREFAB);
    // The prefab is already in the world at this point, so it has to be removed before giving up.
    engine::Destroy(root);
    return nullptr;
  }
  root.SetActive(false);

  engine::GameObject& holder =
      world.CreateObject(std::string(MAKEUP_LAYERS_NAME), &root.transform());
  // The holder needs its own switch: when the level shows the root, the templates under it must
  // stay hidden.
  holder.SetActive(false);
  GiveLayers(*kit, catalog.wardrobe(), BuildLayers(world, catalog, holder.transform()));

  std::vector<std::shared_ptr<engine::Sprite>> ownLashes;
  for (const ArtDoll& doll : catalog.wardrobe().dolls) {
    const auto it = doll.defaults.find(Configs::SLOT_ID::EYELASH);
    // A doll without default lashes gets a null entry, so the pictures stay in step with the doll
    // order.
    ownLashes.push_back(it == doll.defaults.end() ? nullptr : catalog.sprites().Get(it->second));
  }
  kit->SetEyeLashSprites(std::move(ownLashes));
  kit->SetHand(hand);
  kit->SetTutHand(tutHand);
  kit->SetLinks(std::move(links));
  return kit;
}

}  // namespace game
