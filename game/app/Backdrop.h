#pragma once
// The paper backdrop behind a scene: a soft wash of diary paper with faint
// ruled lines, far behind everything the main camera shows, large enough to
// fill the view of any phone. Scenes place it with a BackdropBuilder.
//
// The same paper fills the bands a desktop window or monitor leaves beside
// the game's portrait picture, a shade darker, with the game's picture
// casting a soft shadow onto it, like a page lying on the diary.

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/ScreenBands.h"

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
  // The bands beside the game's picture in `look`, showing `painted` (the
  // backdrop painted in that look) or, without it, the paper's colour.
  static engine::BandLook Bands(const BackdropLook& look,
                                std::shared_ptr<const engine::Texture> painted = nullptr);
};

}  // namespace game
