#pragma once
// Where a desktop window opens when the player has not asked for a size: the
// largest window of the preferred shape, no larger than the preferred size,
// whose frame (title bar and borders) fits the display's usable area (the
// screen less its panels and docks), centred there. A 540x960 portrait
// window on a 1366x768 laptop would otherwise open with its title bar above
// the screen and its bottom cut off.

#include <glm/glm.hpp>

#include "engine/core/ScreenFit.h"

namespace engine {

// The window manager's frame around a window's content, in points.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

struct WindowPlacement {
  glm::ivec2 position{0};  // of the content's top-left, in points
  glm::ivec2 size{0};      // of the content

  bool operator==(const WindowPlacement&) const = default;
};

// The content keeps `preferred`'s shape exactly when it can (a 9:16 size
// shrinks in steps of 9x16, so the game's picture fills it with no band);
// otherwise the closest size that fits.
WindowPlacement PlaceWindow(glm::ivec2 preferred, const ScreenRect& usable,
                            const WindowBorders& borders);

}  // namespace engine
