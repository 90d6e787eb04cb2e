/*
 * Registers the Loading component, which declares no fields here; its fields-set hook loads the
 * art from the asset source and hands it to the component.
 */
#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/Loading.h"
#include "game/core/LoadingArt.h"

namespace game::scene_types {

void RegisterLoading(engine::ComponentRegistry& types) {
  types.RegisterComponent<Loading>("Loading").OnFieldsSet(
      [](Loading& loading, engine::AssetSource& source) {
        loading.SetArt(LoadingArt::Load(source));
      });
}

}  // namespace game::scene_types
