/*
 * Makes BackdropBands a component that content can name, with no fields to set.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/app/BackdropBands.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterBackdropBands(engine::ComponentRegistry& types) {
  types.RegisterComponent<BackdropBands>("BackdropBands");
}

}  // namespace game::scene_types
