#include "engine/content/ResourceStore.h"
#include "game/content/GameContentTypes.h"
#include "game/content/SceneContentTypesParts.h"

namespace game {

namespace scene_types {

std::filesystem::path ContentFolderOf(engine::AssetSource& source) {
  const auto* store = dynamic_cast<const engine::ResourceStore*>(&source);
  return store ? store->contentRoot() : std::filesystem::path();
}

}  // namespace scene_types

void RegisterSceneContentTypes(engine::ComponentRegistry& types) {
  using namespace scene_types;
  RegisterServiceHub(types);
  RegisterUserData(types);
  RegisterUIManager(types);
  RegisterGameManager(types);
  RegisterLoading(types);

  RegisterObjectsManager(types);
  RegisterPriceTag(types);

  RegisterMainCameraFit(types);
  RegisterBackdropBuilder(types);
  RegisterLevelSetup(types);
}

}  // namespace game
