/*
 * Registers SDKManager by name with no fields, so content can only place it.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/services/SDKManager.h"

namespace game::scene_types {

void RegisterSDKManager(engine::ComponentRegistry& types) {
  types.RegisterComponent<SDKManager>("SDKManager");
}

}  // namespace game::scene_types
