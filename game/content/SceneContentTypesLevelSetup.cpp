#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "game/app/LevelSetup.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterLevelSetup(engine::ComponentRegistry& types) {
  types.RegisterComponent<LevelSetup>("LevelSetup")
      .Field("mainCamera", &LevelSetup::mainCamera)
      .OnFieldsSet([](LevelSetup& level, engine::AssetSource& source) { level.assets = &source; });
}

}  // namespace game::scene_types
