#include "engine/platform/WindowManagerCheck.h"

#include <SDL2/SDL_syswm.h>

#if defined(PDD_WITH_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#define PDD_CHECK_X11_WINDOW_MANAGER 1
#endif

namespace engine {
namespace {

#ifdef PDD_CHECK_X11_WINDOW_MANAGER
// A window manager that follows the desktop conventions names its check
// window on the root window (the same test SDL makes for itself).
bool X11WindowManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const bool found =
      XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &remaining, &data) == Success &&
      type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
}
#endif

}  // namespace

bool WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return true;
#ifdef PDD_CHECK_X11_WINDOW_MANAGER
  if (info.subsystem == SDL_SYSWM_X11) return X11WindowManagerRuns(info.info.x11.display);
#endif
  return true;
}

}  // namespace engine
