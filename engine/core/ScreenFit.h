#pragma once
// Where the game's picture sits in an output of any shape (a desktop window,
// a fullscreen monitor, an offscreen picture): as large as fits, centred,
// never cut and never stretched. What is left over on either side is a band
// that belongs to the output, not to the game.
//
// The rounding never makes the picture narrower than its shape: a 1000x900
// window holds a 507x900 picture, not 506x900, so code that asks "is this
// screen at least as wide as 9:16" (the main camera's field of view) gets the
// same answer as on the phone.

#include <glm/glm.hpp>

namespace engine {

// A rectangle of output pixels, origin at the top-left like SDL's.
struct ScreenRect {
  glm::ivec2 origin{0};
  glm::ivec2 size{0};

  bool operator==(const ScreenRect&) const = default;
  bool Contains(glm::vec2 pixel) const;
};

// The largest rectangle of `shape` (width to height, e.g. 9x16) inside
// `output`, centred. A shape with a zero side means "any shape": the whole
// output.
ScreenRect FitPicture(glm::ivec2 output, glm::ivec2 shape);

}  // namespace engine
