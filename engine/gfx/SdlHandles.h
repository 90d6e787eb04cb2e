#pragma once
// Owning pointers for the SDL objects the renderer uses, so each is released
// exactly once whatever path the code takes. Renderer-side only: game code
// never sees SDL types.

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct SdlRendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SdlRwDeleter {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using RwPtr = std::unique_ptr<SDL_RWops, SdlRwDeleter>;

}  // namespace engine
