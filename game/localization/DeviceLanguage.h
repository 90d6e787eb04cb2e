#pragma once
// The game's language for the device's own: the first language the device
// prefers decides (Vietnamese, Russian, Portuguese, Indonesian by their
// codes, every other language English), and the language a new start begins
// in follows from it and the player's stored choice.

#include <span>
#include <string>
#include <string_view>

namespace engine {
class DeviceServices;
}

namespace game {

// The language id of a locale name: "vi" 1, "ru" 2, "pt" 3, "id" and the
// older "in" 4, anything else 0. The letters before "_", "-", "." or "@"
// count, in either case ("pt_BR.UTF-8" is Portuguese).
int LanguageIdOfLocale(std::string_view locale);

// The id of the first of `preferred` (the device's locales, most preferred
// first); English when there are none.
int LanguageIdOfDevice(std::span<const std::string> preferred);
int LanguageIdOfDevice(const engine::DeviceServices& device);

// The language a start begins in: the stored one once the player has chosen
// (`checkLanguage` 1) and it is a language of the game, else the device's.
int FirstLanguage(int checkLanguage, int storedLanguageId, int deviceLanguageId);

}  // namespace game
