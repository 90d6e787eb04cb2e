/*
 * Opens the desktop window, fits it to the display and switches it in and out of fullscreen.
 * Opening places the window with an assumed frame, as no real one exists yet; FitToDisplay repeats
 * the placement with the borders SDL reports later. Fullscreen goes through SDL where a window
 * manager runs, and otherwise by moving and resizing the window, with fullscreenByHand_
 * remembering that the way back must be by hand too.
 */
#include "engine/platform/SdlWindow.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

#include "engine/platform/WindowManagerCheck.h"

namespace engine {
namespace {

std::optional<ScreenRect> UsableArea(SDL_Window* window) {
  // Display 0 stands in both before a window exists and when SDL answers -1 for the window's
  // display.
  const int display = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return std::nullopt;
  return ScreenRect{{usable.x, usable.y}, {usable.w, usable.h}};
}

}  // namespace

std::shared_ptr<SdlWindow> SdlWindow::Open(const std::string& title, glm::ivec2 size,
                                           bool fitToDisplay) {
  std::unique_ptr<SdlVideo> video = SdlVideo::Start();
  if (!video) return nullptr;
  glm::ivec2 position(SDL_WINDOWPOS_CENTERED);
  glm::ivec2 openSize = size;
  const std::optional<ScreenRect> usable = UsableArea(nullptr);
  // Without a known usable area the requested size and SDL's centring marker go through unchanged.
  if (fitToDisplay && usable) {
    const WindowPlacement guess = PlaceWindow(size, *usable, ASSUMED_BORDERS);
    position = guess.position;
    openSize = guess.size;
  }
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), position.x, position.y, openSize.x, openSize.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    spdlog::error("Could not open a {}x{} window: {}", openSize.x, openSize.y, SDL_GetError());
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot call it. The window takes over the
  // video here; on the failure return above, the local pointer releases it.
  return std::shared_ptr<SdlWindow>(new SdlWindow(std::move(video), window));
}

void SdlWindow::FitToDisplay(glm::ivec2 largest) {
  const std::optional<ScreenRect> usable = UsableArea(window_);
  if (!usable) return;
  // Once shown, the window manager has framed the window and says how
  // thick the frame is. No frame at all is only believed without a window
  // manager: with one, it may not have said yet.
  WindowBorders borders;
  const bool told = SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom,
                                             &borders.right) == 0;
  const bool frameless =
      borders.top == 0 && borders.left == 0 && borders.bottom == 0 && borders.right == 0;
  if (!told || (frameless && WindowManagerRuns(window_))) borders = ASSUMED_BORDERS;
  const WindowPlacement placement = PlaceWindow(largest, *usable, borders);
  if (placement.position != position())
    SDL_SetWindowPosition(window_, placement.position.x, placement.position.y);
  if (placement.size != size()) SDL_SetWindowSize(window_, placement.size.x, placement.size.y);
  spdlog::info("Window {}x{} at ({}, {}), fitted to the usable {}x{} of the display", size().x,
               size().y, position().x, position().y, usable->size.x, usable->size.y);
}

// Runs before the members are destroyed, so the window is gone before video_ lets go of SDL's
// video.
SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
}

glm::ivec2 SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::position() const {
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  return {x, y};
}

bool SdlWindow::fullscreen() const {
  // SDL's desktop constant contains the plain fullscreen bit, so either kind counts.
  return fullscreenByHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  // Covering the display a second time would save the covering rectangle in windowed_ and lose the
  // way back.
  if (fullscreen == this->fullscreen()) return;
  // The flag decides, not a new check, as a window manager may have started since.
  if (!fullscreen && fullscreenByHand_) {
    RestoreByHand();
    return;
  }
  if (fullscreen && !WindowManagerRuns(window_)) {
    CoverDisplayByHand();
    return;
  }
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("Could not switch fullscreen {}: {}", fullscreen ? "on" : "off", SDL_GetError());
  }
}

void SdlWindow::CoverDisplayByHand() {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) {
    spdlog::warn("Could not switch fullscreen on: {}", SDL_GetError());
    return;
  }
  // Taken before the first change, because position() and size() read the live window, and after
  // the bounds query, so a failure there leaves the state untouched.
  windowed_ = {position(), size()};
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
  fullscreenByHand_ = true;
  spdlog::info("Fullscreen {}x{} without a window manager", bounds.w, bounds.h);
}

// Needs the rectangle saved by CoverDisplayByHand: windowed_ is all zeros until then.
void SdlWindow::RestoreByHand() {
  SDL_SetWindowBordered(window_, SDL_TRUE);
  SDL_SetWindowSize(window_, windowed_.size.x, windowed_.size.y);
  SDL_SetWindowPosition(window_, windowed_.position.x, windowed_.position.y);
  fullscreenByHand_ = false;
}

}  // namespace engine
