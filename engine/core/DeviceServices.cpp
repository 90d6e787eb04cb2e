/*
 * Desktop defaults for the device queries: vibration is only logged, the network always counts as
 * reachable, and languages come from SDL or else the environment.
 */
#include "engine/core/DeviceServices.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

namespace engine {

DeviceServices::~DeviceServices() = default;

void DeviceServices::Vibrate(int milliseconds) {
  spdlog::debug("Vibrate for {} ms requested; this device has no vibration motor", milliseconds);
}

bool DeviceServices::IsNetworkReachable() const {
  return true;
}

std::vector<std::string> DeviceServices::PreferredLanguages() const {
  std::vector<std::string> languages;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null. The country is optional: "pt" with
    // "BR" becomes "pt_BR".
    for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
      std::string name = locale->language;
      if (locale->country != nullptr) name += std::string("_") + locale->country;
      languages.push_back(std::move(name));
    }
    // The names were copied into strings above, so the list can be released here.
    SDL_free(locales);
  }
  if (languages.empty()) {
    // The variable is passed on unparsed, including any encoding suffix, as in "en_US.UTF-8".
    if (const char* lang = std::getenv("LANG"); lang != nullptr && *lang != '\0') {
      languages.emplace_back(lang);
    }
  }
  return languages;
}

}  // namespace engine
