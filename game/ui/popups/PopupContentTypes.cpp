/*
 * Runs the three registration groups in turn against one registry, widgets first.
 */
#include "game/ui/popups/PopupContentTypes.h"

namespace game {

void RegisterPopupContentTypes(engine::ComponentRegistry& types) {
  popup_types::RegisterWidgets(types);
  popup_types::RegisterSmallViews(types);
  popup_types::RegisterRewardViews(types);
}

}  // namespace game
