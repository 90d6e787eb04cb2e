#include "engine/platform/SdlWindow.h"

#include <spdlog/spdlog.h>

namespace engine {

std::shared_ptr<SdlWindow> SdlWindow::Open(const std::string& title, glm::ivec2 size) {
  std::unique_ptr<SdlVideo> video = SdlVideo::Start();
  if (!video) return nullptr;
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    spdlog::error("Could not open a {}x{} window: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<SdlWindow>(new SdlWindow(std::move(video), window));
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
}

glm::ivec2 SdlWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    spdlog::warn("Could not switch fullscreen {}: {}", fullscreen ? "on" : "off", SDL_GetError());
  }
}

}  // namespace engine
