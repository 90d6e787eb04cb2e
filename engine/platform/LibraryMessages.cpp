#include "engine/platform/LibraryMessages.h"

#include <SDL2/SDL_log.h>
#include <spdlog/spdlog.h>

#ifdef PDD_HAS_ALSA
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#endif

namespace engine {
namespace {

void LogSdlMessage(void*, int category, SDL_LogPriority, const char* message) {
  spdlog::debug("SDL ({}): {}", category, message);
}

#ifdef PDD_HAS_ALSA
// SDL opens the sound library itself at run time; it is the same library
// loaded here, so this handler is the one its messages reach.
void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  if (error != 0) {
    spdlog::debug("ALSA {}:{} ({}): {}: {}", file, line, function, text, snd_strerror(error));
  } else {
    spdlog::debug("ALSA {}:{} ({}): {}", file, line, function, text);
  }
}
#endif

}  // namespace

void RouteLibraryMessagesToLog() {
  SDL_LogSetOutputFunction(LogSdlMessage, nullptr);
#ifdef PDD_HAS_ALSA
  snd_lib_error_set_handler(LogAlsaMessage);
#endif
}

}  // namespace engine
