#pragma once
// The paper backdrop behind a scene: a soft wash of diary paper with faint
// ruled lines, far behind everything the main camera shows, large enough to
// fill the view of any phone. Scenes place it with a BackdropBuilder.

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace game {

struct BackdropLook {
  glm::vec4 top;     // colour of the wash at the top
  glm::vec4 bottom;  // and at the bottom
  glm::vec4 lines;   // the ruled lines
  glm::vec4 margin;  // the margin rule near the left edge
};

class Backdrop {
 public:
  Backdrop() = delete;

  // World size of the backdrop (scenes put it 10 units behind the stage,
  // sorted at -1000, behind every other drawable).
  static constexpr glm::vec2 SIZE{60.0f, 90.0f};
  // Painted pixels per world unit: the wash is soft, so it may be coarser
  // than the screen.
  static constexpr float PIXELS_PER_UNIT = 12.0f;

  static BackdropLook Home();
  static BackdropLook Battle();

  static engine::Image Paint(const BackdropLook& look);
};

}  // namespace game
