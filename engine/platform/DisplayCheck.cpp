#include "engine/platform/DisplayCheck.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <string_view>

namespace engine {
namespace {

bool DrawsNowhere(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

bool HasEnv(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// The Wayland client library cannot connect without one of these and then
// writes its complaint to the terminal itself; not trying spares it.
bool WaylandReachable() {
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  return HasEnv("XDG_RUNTIME_DIR") || HasEnv("WAYLAND_SOCKET") || (display && display[0] == '/');
}

}  // namespace

bool FindDisplay() {
  // The program handles SIGINT and SIGTERM itself, as when the window opens.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (HasEnv("SDL_VIDEODRIVER")) return true;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (DrawsNowhere(driver) || (driver == "wayland" && !WaylandReachable())) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.data());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      spdlog::debug("No display through SDL's {} video: {}", driver, SDL_GetError());
      continue;
    }
    if (SDL_GetNumVideoDisplays() > 0) {
      spdlog::debug("Showing the window through SDL's {} video", driver);
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return false;
}

}  // namespace engine
