#pragma once
// The font for text in the player's language, from the font slots of the
// content (FontSlots.h), for code that sets up labels itself:
//
//   selection.font = LanguageFont(runtime.resources(), UserData::LanguageId());
//
// Without content (no Resources, or slots that do not load) it says why in
// the log and falls back to the library's default face, so text still shows.

#include "engine/text/Font.h"

namespace engine {
class Resources;
}

namespace game {

engine::Font LanguageFont(engine::Resources* resources, int languageId);

}  // namespace game
