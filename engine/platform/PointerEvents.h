#pragma once
// Turns SDL's mouse and touch events into the one primary pointer Input
// knows, and reports the window events the backend acts on.
//
// Positions go through the game's screen area (PointerMapping): a press in a
// band beside the game is not a press in the game and is dropped, and a drag
// that wanders into a band stays at the game's edge, as a finger would at
// the edge of a phone.
//
// SDL also sends mouse events made up from touches; those are ignored so a
// tap is not seen twice. While the mouse button or a finger is down, other
// fingers and the other device are ignored: the game is played with one
// finger. Losing the window's focus ends a press, so it cannot stay stuck
// down.

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <optional>

#include "engine/platform/PointerMapping.h"

namespace engine {

class Input;

enum class WindowRequest { None, Quit, ToggleFullscreen, Resized };

class PointerEvents {
 public:
  explicit PointerEvents(Input& input) : input_(input) {}

  WindowRequest Handle(const SDL_Event& event, const WindowGeometry& geometry);
  bool pressed() const { return mouseDown_ || finger_.has_value(); }

 private:
  void Press(glm::vec2 at);
  void Move(glm::vec2 at);
  void Release(glm::vec2 at);

  Input& input_;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  glm::vec2 last_{0.0f};
};

}  // namespace engine
