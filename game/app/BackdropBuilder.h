#pragma once
// Paints the paper backdrop of a scene (Backdrop.h) in the scene's theme
// into the sprite renderer of its object when it wakes, and lays the same
// paper into the bands beside the game's picture. The object's pose and the
// renderer's sorting come from the scene's data.

#include "engine/scene/Component.h"

namespace game {

enum class BackdropTheme { Home, Battle };

class BackdropBuilder : public engine::Component {
 public:
  BackdropTheme theme = BackdropTheme::Home;

 protected:
  void Awake() override;
};

}  // namespace game
