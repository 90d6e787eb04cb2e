/*
 * Two guards tied to object lifetime: one holds SDL's video subsystem open, the other forces the
 * dummy driver.
 */
#include "engine/platform/SdlVideo.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

std::unique_ptr<SdlVideo> SdlVideo::Start() {
  // The program handles SIGINT and SIGTERM itself and finishes the frame.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    spdlog::error("Could not start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DummyVideoDriver::DummyVideoDriver() {
  // Override priority wins even over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

DummyVideoDriver::~DummyVideoDriver() {
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace engine
