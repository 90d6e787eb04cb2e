/*
 * Registers PriceTag with a single field, its label, which refers to a UI text component and does
 * not hold the wording itself.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/PriceTag.h"

namespace game::scene_types {

void RegisterPriceTag(engine::ComponentRegistry& types) {
  types.RegisterComponent<PriceTag>("PriceTag")
      .Field(
          "label", [](const PriceTag& tag) { return tag.label(); },
          [](PriceTag& tag, engine::ui::Text* label) { tag.SetLabel(label); });
}

}  // namespace game::scene_types
