#include <utility>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/app/BackdropBands.h"
#include "game/app/LevelSetup.h"
#include "game/app/MainCameraFit.h"
#include "game/content/GameContentTypes.h"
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

// The long-lived managers of the start-up scene. They hold no authored
// settings; their order on the object is the order they wake in.
void RegisterManagers(engine::ComponentRegistry& types) {
  types.RegisterComponent<ServiceHub>("ServiceHub");
  types.RegisterComponent<SDKManager>("SDKManager");
  types.RegisterComponent<UserData>("UserData");
  types.RegisterComponent<UIManager>("UIManager")
      .Field("curtain", &UIManager::curtainArt, &UIManager::SetCurtainArt);
  types.RegisterComponent<GameManager>("GameManager");
  types.RegisterComponent<Loading>("Loading").OnFieldsSet(
      [](Loading& loading, engine::AssetSource& source) {
        loading.SetArt(LoadingArt::Load(source));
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
      {"dollSparklingBox", &ObjectsManager::Templates::dollSparklingBox},
      {"dollSparklingBoxSmall", &ObjectsManager::Templates::dollSparklingBoxSmall},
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
        if (manager.handSkinsFromArt()) manager.SetHandTextures(HandSkin::LoadSkins(&source));
      });

  types.RegisterComponent<PriceTag>("PriceTag")
      .Field(
          "label", [](const PriceTag& tag) { return tag.label(); },
          [](PriceTag& tag, engine::ui::Text* label) { tag.SetLabel(label); });
}

// The pieces of the main and battle scenes that are made by code.
void RegisterSceneBuilders(engine::ComponentRegistry& types) {
  types.RegisterComponent<BackdropBands>("BackdropBands");
  types.RegisterComponent<MainCameraFit>("MainCameraFit")
      .Field("fieldOfView", &MainCameraFit::fieldOfView)
      .Field("tallFieldOfView", &MainCameraFit::tallFieldOfView)
      .Field("phoneAspect", &MainCameraFit::phoneAspect);

  types.RegisterComponent<LevelSetup>("LevelSetup")
      .Field("mainCamera", &LevelSetup::mainCamera)
      .OnFieldsSet([](LevelSetup& level, engine::AssetSource& source) { level.assets = &source; });
}

}  // namespace

void RegisterSceneContentTypes(engine::ComponentRegistry& types) {
  RegisterManagers(types);
  RegisterObjectsManager(types);
  RegisterSceneBuilders(types);
}

}  // namespace game
