/*
 * Registers UserData by name with no fields, so content can only place it.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/UserData.h"

namespace game::scene_types {

void RegisterUserData(engine::ComponentRegistry& types) {
  types.RegisterComponent<UserData>("UserData");
}

}  // namespace game::scene_types
