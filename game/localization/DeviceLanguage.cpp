/*
 * Reduces a device locale to one of the game's language ids, then lets a valid stored choice
 * override it.
 */
#include "game/localization/DeviceLanguage.h"

#include <cctype>

#include "engine/core/DeviceServices.h"
#include "game/localization/Languages.h"

namespace game {

int LanguageIdOfLocale(std::string_view locale) {
  std::string code;
  // "pt_BR" stops at the underscore and leaves "pt". The cast to unsigned char is needed because
  // tolower is undefined for negative char values.
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "vi") return language::VIETNAMESE;
  if (code == "ru") return language::RUSSIAN;
  if (code == "pt") return language::PORTUGUESE;
  if (code == "id" || code == "in") return language::INDONESIAN;
  return language::ENGLISH;
}

int LanguageIdOfDevice(std::span<const std::string> preferred) {
  return preferred.empty() ? language::ENGLISH : LanguageIdOfLocale(preferred.front());
}

int LanguageIdOfDevice(const engine::DeviceServices& device) {
  // Kept in a local because the span passed on only views the strings.
  const std::vector<std::string> preferred = device.PreferredLanguages();
  return LanguageIdOfDevice(preferred);
}

int FirstLanguage(int checkLanguage, int storedLanguageId, int deviceLanguageId) {
  // A stored id outside 0 to COUNT - 1 is ignored even when the player has chosen.
  const bool known = storedLanguageId >= 0 && storedLanguageId < language::COUNT;
  return checkLanguage != 0 && known ? storedLanguageId : deviceLanguageId;
}

}  // namespace game
