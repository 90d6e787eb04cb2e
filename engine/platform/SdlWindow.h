#pragma once
// The desktop window the game runs in: portrait, resizable, with a switch to
// fullscreen. Shared, because the graphics device drawing into it must keep
// it open for as long as the device lives.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/SdlVideo.h"

namespace engine {

class SdlWindow {
 public:
  // Null (and a logged error) when no window can be opened.
  static std::shared_ptr<SdlWindow> Open(const std::string& title, glm::ivec2 size);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* get() const { return window_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }
  glm::ivec2 size() const;  // points
  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);

 private:
  SdlWindow(std::unique_ptr<SdlVideo> video, SDL_Window* window)
      : video_(std::move(video)), window_(window) {}

  std::unique_ptr<SdlVideo> video_;  // outlives the window
  SDL_Window* window_;
};

}  // namespace engine
