/*
 * Registers ObjectsManager, most of whose fields are prefab templates listed in a table of content
 * names and members of Templates. One loop turns the rows into fields that unwrap a template to
 * its prefab on reading and wrap the prefab again on writing. A further flag decides, once the
 * fields are set, whether the hand skins are loaded from the asset source.
 */
#include <memory>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/ObjectsManager.h"
#include "game/hand/HandSkin.h"

namespace game::scene_types {

void RegisterObjectsManager(engine::ComponentRegistry& types) {
  using Slot = ObjectsManager::Template ObjectsManager::Templates::*;
  static constexpr std::pair<const char*, Slot> TEMPLATES[] = {
      {"outline", &ObjectsManager::Templates::outline},
      {"silhouette", &ObjectsManager::Templates::silhouette},
      {"priceTag", &ObjectsManager::Templates::priceTag},
      {"iconAds", &ObjectsManager::Templates::iconAds},
      {"sparkingTrail", &ObjectsManager::Templates::sparkingTrail},
      {"dollSparklingBox", &ObjectsManager::Templates::dollSparklingBox},
      {"dollSparklingBoxSmall", &ObjectsManager::Templates::dollSparklingBoxSmall},
      {"effDollHouse", &ObjectsManager::Templates::effDollHouse},
      {"dollEquip", &ObjectsManager::Templates::dollEquip},
      {"effHaha", &ObjectsManager::Templates::effHaha},
      {"effLove", &ObjectsManager::Templates::effLove},
      {"itemInspection0", &ObjectsManager::Templates::itemInspection0},
      {"itemInspection1", &ObjectsManager::Templates::itemInspection1},
      {"itemInspection2", &ObjectsManager::Templates::itemInspection2},
      {"itemInspection3", &ObjectsManager::Templates::itemInspection3},
  };
  auto& table = types.RegisterComponent<ObjectsManager>("ObjectsManager");
  for (const auto& [name, slot] : TEMPLATES) {
    table.Field(
        name,
        [slot](const ObjectsManager& manager) { return (manager.templates().*slot).prefab(); },
        [slot](ObjectsManager& manager, std::shared_ptr<const engine::Prefab> prefab) {
          // Content gives a plain prefab while the manager stores a Template, so the setter wraps
          // it. No null test is made here: a null prefab is wrapped and passed on like any other.
          manager.SetTemplate(slot, ObjectsManager::Template(std::move(prefab)));
        });
  }
  table
      .Field("handSkinsFromArt", &ObjectsManager::handSkinsFromArt,
             &ObjectsManager::setHandSkinsFromArt)
      .OnFieldsSet([](ObjectsManager& manager, engine::AssetSource& source) {
        // The flag is itself a field, so it can be tested only in this hook. When it is false,
        // nothing is loaded and the hand textures stay as they were.
        if (manager.handSkinsFromArt()) manager.SetHandTextures(HandSkin::LoadSkins(&source));
      });
}

}  // namespace game::scene_types
