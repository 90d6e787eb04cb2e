/*
 * Passes the registry on to the font slots' own registration function.
 */
#include "game/content/GameContentTypes.h"
#include "game/localization/FontSlots.h"

namespace game {

void RegisterFontContentTypes(engine::ComponentRegistry& types) {
  RegisterFontSlotsType(types);
}

}  // namespace game
