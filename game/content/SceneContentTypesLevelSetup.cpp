/*
 * Registers the LevelSetup component with the content registry: its camera, its prefab fields and
 * a list of item set ids. One table drives both the prefab fields and their validation, so the two
 * cannot drift apart. The loop over the table makes a getter and a setter for each row, the
 * fields-set hook gives the level the asset source, and the validator reports a prefab that is
 * absent or whose root lacks the expected component.
 */
#include <fmt/format.h>

#include <memory>
#include <typeindex>
#include <utility>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/LevelSetup.h"
#include "game/book/BookController.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/diary/DiaryController.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/SelectModel.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game::scene_types {
namespace {

using PrefabSlot = std::shared_ptr<const engine::Prefab> LevelPrefabs::*;

// One prefab field of the level: its name in content, the member of LevelPrefabs it fills, and
// what the validator looks for on the prefab's root.
struct PlacedPrefab {
  const char* field;
  PrefabSlot slot;
  // The component the level takes from the prefab's root.
  std::type_index root;
  // Kept as text for the error message, since the string from type_index::name() depends on the
  // compiler.
  const char* rootName;
};

// A row added here is both registered as a field and checked by the validator.
const PlacedPrefab PLACED_PREFABS[] = {
    {"hand", &LevelPrefabs::hand, typeid(HandController), "HandController"},
    {"tutorialHand", &LevelPrefabs::tutorialHand, typeid(TutorialHand), "TutorialHand"},
    {"fashionBook", &LevelPrefabs::fashionBook, typeid(BookController), "BookController"},
    {"emoteBubble", &LevelPrefabs::emoteBubble, typeid(ChatBox), "ChatBox"},
    {"doll", &LevelPrefabs::doll, typeid(ModelController), "ModelController"},
    {"selectionScreen", &LevelPrefabs::selectionScreen, typeid(SelectModel), "SelectModel"},
    {"itemSetPage", &LevelPrefabs::itemSetPage, typeid(ItemSets), "ItemSets"},
    {"pageItem", &LevelPrefabs::pageItem, typeid(ItemWearable), "ItemWearable"},
    {"diary", &LevelPrefabs::diary, typeid(DiaryController), "DiaryController"},
    {"dollPhoto", &LevelPrefabs::dollPhoto, typeid(engine::SpriteRenderer), "SpriteRenderer"},
};

// Looks only at the root's own components and compares types exactly, so a component of a derived
// class, or one on a child object, does not count.
bool RootCarries(const engine::Prefab& prefab, std::type_index type) {
  for (const engine::PrefabComponent& component : prefab.root().components) {
    if (component.type->type() == type) return true;
  }
  return false;
}

}  // namespace

void RegisterLevelSetup(engine::ComponentRegistry& types) {
  auto& table = types.RegisterComponent<LevelSetup>("LevelSetup");
  table.Field("mainCamera", &LevelSetup::mainCamera);
  for (const PlacedPrefab& placed : PLACED_PREFABS) {
    // The lambdas capture the member pointer by value, so each field stays bound to its own row
    // when the loop moves on.
    const PrefabSlot slot = placed.slot;
    table.Field(
        placed.field, [slot](const LevelSetup& level) { return level.prefabs.*slot; },
        [slot](LevelSetup& level, std::shared_ptr<const engine::Prefab> prefab) {
          level.prefabs.*slot = std::move(prefab);
        });
  }
  table.Field(
      "itemSetStory", [](const LevelSetup& level) { return level.prefabs.itemSetStory; },
      [](LevelSetup& level, std::vector<std::string> ids) {
        level.prefabs.itemSetStory = std::move(ids);
      });
  // Only the address is stored, so the source has to live as long as the level uses it.
  table.OnFieldsSet([](LevelSetup& level, engine::AssetSource& source) { level.assets = &source; });

  // The level takes its pieces from the roots of the prefabs: a prefab
  // missing, or one whose root is not the piece, would leave it without.
  types.AddValidator<LevelSetup>(
      "LevelSetup", [](const LevelSetup& level, engine::ValidationReport& report) {
        for (const PlacedPrefab& placed : PLACED_PREFABS) {
          const std::shared_ptr<const engine::Prefab>& prefab = level.prefabs.*placed.slot;
          // The null test has to come first, because RootCarries is given the dereferenced prefab.
          // A field gets at most one of the two errors.
          if (!prefab) {
            report.Error(placed.field, "the level needs this prefab");
          } else if (!RootCarries(*prefab, placed.root)) {
            report.Error(placed.field, fmt::format("the root of \"{}\" has no {}",
                                                   prefab->resourcePath(), placed.rootName));
          }
        }
      });
}

}  // namespace game::scene_types
