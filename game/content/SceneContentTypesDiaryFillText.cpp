/*
 * Registers FillText without fields and reports one that has no label.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/book/WorldLabel.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/diary/FillText.h"

namespace game::scene_types {

void RegisterFillText(engine::ComponentRegistry& types) {
  types.RegisterComponent<FillText>("FillText");
  types.AddValidator<FillText>(
      "FillText", [](const FillText& line, engine::ValidationReport& report) {
        if (!line.Label()) {
          // The field name is empty because the label is not a field that content could fill in.
          report.Error("", "a line is written into a WorldLabel beside it");
        }
      });
}

}  // namespace game::scene_types
