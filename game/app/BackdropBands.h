#pragma once
// Lays the scene's paper backdrop (the sprite of its object) into the bands a
// desktop window or monitor leaves beside the game's portrait picture, a
// shade darker, with the game's picture casting a soft shadow onto it, like a
// page lying on the diary.

#include <memory>

#include "engine/gfx/ScreenBands.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace game {

class BackdropBands : public engine::Component {
 public:
  void Awake() override;

  // The bands in the diary's paper colour, showing `picture` when given.
  static engine::BandLook PaperLook(std::shared_ptr<const engine::Texture> picture = nullptr);
};

}  // namespace game
