#pragma once
// Paints the bands of the output that the game's picture leaves free (see
// ScreenFit): a window wider or taller than the game's shape, a fullscreen
// monitor. A game fills them with its own backdrop so they look like part of
// the desk the game lies on rather than black bars.
//
// The picture is scaled to cover the whole output, centred, and shows only
// in the bands; the shade darkens it a little so the game stands out, and the
// game's area casts a soft shadow onto the bands.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/ScreenFit.h"

namespace engine {

class GraphicsDevice;
class Texture;

struct BandLook {
  glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};  // under the picture, or alone without one
  std::shared_ptr<const Texture> picture;
  glm::vec4 shade{0.0f};   // straight RGBA laid over the picture
  glm::vec4 shadow{0.0f};  // straight RGBA of the shadow at the game's edge
  // How far the shadow reaches into a band, in hundredths of the game's
  // shorter side.
  float shadowReach = 2.5f;
};

class ScreenBands {
 public:
  const BandLook& look() const { return look_; }
  void setLook(BandLook look) { look_ = std::move(look); }
  void setPicture(std::shared_ptr<const Texture> picture) { look_.picture = std::move(picture); }

  // Paints every band of `output` around `screenArea` onto the screen
  // output of `device`; nothing when the area fills the output.
  void Paint(GraphicsDevice& device, glm::ivec2 output, const ScreenRect& screenArea) const;

 private:
  BandLook look_;
};

}  // namespace engine
