#pragma once
// The desktop window the game runs in: portrait, resizable, with a switch to
// fullscreen. Shared, because the graphics device drawing into it must keep
// it open for as long as the device lives.
//
// Fullscreen is the desktop kind (the monitor's own mode, no mode switch),
// and the drawable size tells the renderer what it became. Where nothing
// carries out that request (an X server without a window manager, see
// WindowManagerCheck) the window covers the monitor by itself, borderless,
// and goes back to where and how large it was when switched off.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/SdlVideo.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

class SdlWindow {
 public:
  // What a window frame is assumed to take while the window manager has not
  // said: a title bar of common height.
  static constexpr WindowBorders ASSUMED_BORDERS{.top = 40};

  // Opens a window of `size` points, centred on the display, or with
  // `fitToDisplay` no larger than the display's usable area less an assumed
  // frame (ASSUMED_BORDERS). Null (and a logged error) when no window can be
  // opened.
  static std::shared_ptr<SdlWindow> Open(const std::string& title, glm::ivec2 size,
                                         bool fitToDisplay = false);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* get() const { return window_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }
  glm::ivec2 size() const;  // points
  glm::ivec2 position() const;
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);
  // Places the window by PlaceWindow with the frame the window manager has
  // put around it by now (none without one). Call it once the window's
  // renderer exists: making a renderer may remake the window, where it first
  // opened.
  void FitToDisplay(glm::ivec2 largest);

 private:
  SdlWindow(std::unique_ptr<SdlVideo> video, SDL_Window* window)
      : video_(std::move(video)), window_(window) {}
  void CoverDisplayByHand();
  void RestoreByHand();

  std::unique_ptr<SdlVideo> video_;  // outlives the window
  SDL_Window* window_;
  // Fullscreen carried out by this window itself, and where it was before.
  bool fullscreenByHand_ = false;
  WindowPlacement windowed_;
};

}  // namespace engine
