/*
 * Looks up the language's face in the content's font slots and falls back to the default font,
 * with a warning, on any failure.
 */
#include "game/localization/LanguageFont.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/text/FontLibrary.h"
#include "game/localization/FontSlots.h"
#include "game/localization/Languages.h"

namespace game {

engine::Font LanguageFont(engine::Resources* resources, int languageId) {
  if (resources) {
    auto slots = resources->Load<FontSlots>(FontSlots::RESOURCE_PATH);
    if (slots) {
      // Slots that load but give no valid face for this language fall through to the default font
      // below.
      if (engine::Font font = slots->FontFor(languageId)) return font;
    } else {
      spdlog::warn("No font slots: {}", slots.ErrorText());
    }
  } else {
    spdlog::warn("No content to take the font slots from");
  }
  spdlog::warn("{} text is set in the default font", language::NameOf(languageId));
  engine::FontLibrary fonts;
  return fonts.DefaultFont();
}

}  // namespace game
