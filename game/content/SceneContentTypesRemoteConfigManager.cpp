/*
 * Registers RemoteConfigManager by name without any fields, so content can place it but not
 * configure it.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/services/RemoteConfigManager.h"

namespace game::scene_types {

void RegisterRemoteConfigManager(engine::ComponentRegistry& types) {
  types.RegisterComponent<RemoteConfigManager>("RemoteConfigManager");
}

}  // namespace game::scene_types
