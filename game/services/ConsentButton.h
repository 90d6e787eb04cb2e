#pragma once
// A button that opens the consent dialog again (the settings' "Privacy"),
// so that the player can change the answer at any time.

#include "engine/scene/Component.h"

namespace game {

class ConsentButton : public engine::Component {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace game
