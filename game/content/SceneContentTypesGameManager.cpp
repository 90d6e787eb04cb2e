/*
 * Registers GameManager under its name without fields, so content can place it by name.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/GameManager.h"

namespace game::scene_types {

void RegisterGameManager(engine::ComponentRegistry& types) {
  types.RegisterComponent<GameManager>("GameManager");
}

}  // namespace game::scene_types
