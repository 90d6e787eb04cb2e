// The floor the game's start in a window is measured against: a program that
// opens a window and the renderer the game would use (the first accelerated
// driver it finds, else software), presents one cleared frame, prints the
// system clock at that moment (ns since the epoch) and exits.
// tools/perf/first-frame.sh compares it with the game's first frame.

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <string_view>

int main() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer = nullptr;
  for (std::string_view name : {"opengl", "opengles2", "opengles"}) {
    for (int i = 0; i < SDL_GetNumRenderDrivers() && !renderer; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) {
        renderer =
            SDL_CreateRenderer(window, i, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      }
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_PumpEvents();
  SDL_SetRenderDrawColor(renderer, 255, 248, 240, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto shown = std::chrono::system_clock::now().time_since_epoch();
  std::printf(
      "First frame on screen (system clock %lld ns)\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(shown).count()));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
