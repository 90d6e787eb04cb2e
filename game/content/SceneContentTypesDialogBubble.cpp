#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/selection/DialogBubble.h"

namespace game::scene_types {

void RegisterDialogBubble(engine::ComponentRegistry& types) {
  types.RegisterComponent<DialogBubble>("DialogBubble")
      .Field(
          "label", [](const DialogBubble& bubble) { return bubble.Label(); },
          [](DialogBubble& bubble, engine::ui::Text* label) { bubble.SetLabel(label); })
      // The bubble is laid out open; it grows out of its tail tip, which is
      // where its pivot sits.
      .OnFieldsSet([](DialogBubble& bubble, engine::AssetSource&) {
        bubble.SaveData(bubble.transform().localPosition());
      });
}

}  // namespace game::scene_types
