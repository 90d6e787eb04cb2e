#pragma once
// Converts where SDL reports the pointer into screen pixels as Input wants
// them: pixels of the game's screen area (see ScreenFit), origin at its
// bottom-left. Window coordinates are in points (smaller than pixels on
// high-density displays) from the top-left; fingers are 0..1 across the
// window from the top-left. A point in a band beside the game's area is
// outside the game: it is reported as such, with its position held to the
// area's nearest edge.

#include <glm/glm.hpp>

#include "engine/core/ScreenFit.h"

namespace engine {

struct WindowGeometry {
  glm::ivec2 windowSize{0};    // points
  glm::ivec2 drawableSize{0};  // pixels
  // The game's part of the drawable, in drawable pixels; empty means all
  // of it.
  ScreenRect screenArea;
};

struct ScreenPoint {
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left, inside the area
  bool inGame = false;       // false in a band (or off the window)
};

ScreenPoint WindowPointToScreen(glm::vec2 point, const WindowGeometry& geometry);
ScreenPoint FingerToScreen(glm::vec2 normalized, const WindowGeometry& geometry);

}  // namespace engine
