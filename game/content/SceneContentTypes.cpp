#include <filesystem>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/content/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/app/BackdropBuilder.h"
#include "game/app/LevelSetup.h"
#include "game/app/MainCameraFit.h"
#include "game/content/GameContentTypes.h"
#include "game/core/CookedArt.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/LoadingArt.h"
#include "game/core/ObjectsManager.h"
#include "game/core/PriceTag.h"
#include "game/core/UserData.h"
#include "game/hand/HandSkin.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The cooked content folder the object was made from: pieces that are still
// read from files (the loading drawings, the hand skins, the level's
// catalogue) are read beside the prefab that names them. Empty for a source
// that is not a content folder.
std::filesystem::path ContentFolderOf(engine::AssetSource& source) {
  const auto* store = dynamic_cast<const engine::ResourceStore*>(&source);
  return store ? store->contentRoot() : std::filesystem::path();
}

// The long-lived managers of the start-up scene. They hold no authored
// settings; their order on the object is the order they wake in.
void RegisterManagers(engine::ComponentRegistry& types) {
  types.RegisterComponent<ServiceHub>("ServiceHub");
  types.RegisterComponent<SDKManager>("SDKManager");
  types.RegisterComponent<UserData>("UserData");
  types.RegisterComponent<UIManager>("UIManager");
  types.RegisterComponent<GameManager>("GameManager");
  types.RegisterComponent<Loading>("Loading").OnFieldsSet(
      [](Loading& loading, engine::AssetSource& source) {
        loading.SetArt(LoadingArt(CookedArt(ContentFolderOf(source))));
      });
}

void RegisterObjectsManager(engine::ComponentRegistry& types) {
  using Slot = ObjectsManager::Template ObjectsManager::Templates::*;
  static constexpr std::pair<const char*, Slot> kTemplates[] = {
      {"outline", &ObjectsManager::Templates::outline},
      {"silhouette", &ObjectsManager::Templates::silhouette},
      {"priceTag", &ObjectsManager::Templates::priceTag},
      {"iconAds", &ObjectsManager::Templates::iconAds},
      {"sparkingTrail", &ObjectsManager::Templates::sparkingTrail},
      {"dollSparkingBox", &ObjectsManager::Templates::dollSparkingBox},
      {"dollSparkingBoxSmall", &ObjectsManager::Templates::dollSparkingBoxSmall},
      {"effDollHouse", &ObjectsManager::Templates::effDollHouse},
      {"dollEquip", &ObjectsManager::Templates::dollEquip},
      {"effHaha", &ObjectsManager::Templates::effHaha},
      {"effLove", &ObjectsManager::Templates::effLove},
  };
  auto& table = types.RegisterComponent<ObjectsManager>("ObjectsManager");
  for (const auto& [name, slot] : kTemplates) {
    table.Field(
        name,
        [slot](const ObjectsManager& manager) { return (manager.templates().*slot).prefab(); },
        [slot](ObjectsManager& manager, std::shared_ptr<const engine::Prefab> prefab) {
          manager.SetTemplate(slot, ObjectsManager::Template(std::move(prefab)));
        });
  }
  table
      .Field("handSkinsFromArt", &ObjectsManager::handSkinsFromArt,
             &ObjectsManager::setHandSkinsFromArt)
      .OnFieldsSet([](ObjectsManager& manager, engine::AssetSource& source) {
        if (!manager.handSkinsFromArt()) return;
        const std::filesystem::path content = ContentFolderOf(source);
        if (!content.empty()) manager.SetHandTextures(HandSkin::LoadSkins(content / "art"));
      });

  types.RegisterComponent<PriceTag>("PriceTag")
      .Field(
          "label", [](const PriceTag& tag) { return tag.label(); },
          [](PriceTag& tag, engine::ui::Text* label) { tag.SetLabel(label); });
}

// The pieces of the main and battle scenes that are made by code.
void RegisterSceneBuilders(engine::ComponentRegistry& types) {
  types.RegisterComponent<MainCameraFit>("MainCameraFit")
      .Field("fieldOfView", &MainCameraFit::fieldOfView)
      .Field("tallFieldOfView", &MainCameraFit::tallFieldOfView)
      .Field("phoneAspect", &MainCameraFit::phoneAspect);

  types.RegisterEnum<BackdropTheme>(
      "BackdropTheme", {{"Home", BackdropTheme::Home}, {"Battle", BackdropTheme::Battle}});
  types.RegisterComponent<BackdropBuilder>("BackdropBuilder")
      .Field("theme", &BackdropBuilder::theme);

  types.RegisterComponent<LevelSetup>("LevelSetup")
      .Field("mainCamera", &LevelSetup::mainCamera)
      .OnFieldsSet([](LevelSetup& level, engine::AssetSource& source) {
        level.contentFolder = ContentFolderOf(source);
      });
}

}  // namespace

void RegisterSceneContentTypes(engine::ComponentRegistry& types) {
  RegisterManagers(types);
  RegisterObjectsManager(types);
  RegisterSceneBuilders(types);
}

}  // namespace game
