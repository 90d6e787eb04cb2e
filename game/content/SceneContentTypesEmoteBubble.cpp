/*
 * Registers EmoteBubble with a single field, the label, which must be a WorldLabel and not a UI
 * text. No check is added for a missing one.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/book/EmoteBubble.h"
#include "game/book/WorldLabel.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterEmoteBubble(engine::ComponentRegistry& types) {
  types.RegisterComponent<EmoteBubble>("EmoteBubble")
      .Field(
          "label", [](const EmoteBubble& bubble) { return bubble.Label(); },
          [](EmoteBubble& bubble, WorldLabel* label) { bubble.SetLabel(label); });
}

}  // namespace game::scene_types
