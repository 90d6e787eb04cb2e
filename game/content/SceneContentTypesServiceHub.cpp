/*
 * Registers ServiceHub by name with no fields, so content can only place it.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/services/ServiceHub.h"

namespace game::scene_types {

void RegisterServiceHub(engine::ComponentRegistry& types) {
  types.RegisterComponent<ServiceHub>("ServiceHub");
}

}  // namespace game::scene_types
