#pragma once
// Whether a window manager looks after the window: frames it, and carries
// out its switch to desktop fullscreen. On X11 a bare X server (a kiosk, a
// virtual display in a test) has none: SDL's fullscreen request is never
// answered, so SDL believes the window covers the screen while it keeps its
// old size, and the window has no frame. Other systems always have their
// compositor.

#include <SDL2/SDL.h>

namespace engine {

bool WindowManagerRuns(SDL_Window* window);

}  // namespace engine
