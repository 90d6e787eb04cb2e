#include "engine/platform/SdlVideo.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

std::unique_ptr<SdlVideo> SdlVideo::Start(Driver driver) {
  // The program handles SIGINT and SIGTERM itself and finishes the frame.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (driver == Driver::Dummy) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (driver == Driver::Dummy) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (result != 0) {
    spdlog::error("Could not start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace engine
