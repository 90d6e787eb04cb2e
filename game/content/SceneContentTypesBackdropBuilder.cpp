/*
 * Registers the backdrop builder with its single field, the theme, which content writes as "Home"
 * or "Battle" through the enumeration registered just before it.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/app/BackdropBuilder.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterBackdropBuilder(engine::ComponentRegistry& types) {
  types.RegisterEnum<BackdropTheme>(
      "BackdropTheme", {{"Home", BackdropTheme::Home}, {"Battle", BackdropTheme::Battle}});
  types.RegisterComponent<BackdropBuilder>("BackdropBuilder")
      .Field("theme", &BackdropBuilder::theme);
}

}  // namespace game::scene_types
