#pragma once
// Whether something on the desktop will carry out a window's switch to
// desktop fullscreen. On X11 that is the window manager; a bare X server (a
// kiosk, a virtual display in a test) has none, and SDL's request to it is
// never answered: SDL then believes the window covers the screen while it
// keeps its old size. Other systems always have their compositor.

#include <SDL2/SDL.h>

namespace engine {

bool DesktopCarriesOutFullscreen(SDL_Window* window);

}  // namespace engine
