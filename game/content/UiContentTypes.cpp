/*
 * Registers the interface's component types, the widgets first and then the view that gathers the
 * display's pieces.
 */
#include "game/content/GameContentTypes.h"
#include "game/content/UiContentTypesParts.h"

namespace game {

void RegisterUiContentTypes(engine::ComponentRegistry& types) {
  ui_types::RegisterWidgets(types);
  ui_types::RegisterHudView(types);
}

}  // namespace game
