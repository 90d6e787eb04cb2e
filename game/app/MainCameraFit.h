#pragma once
// Fits the main camera of a scene to the phone it runs on: its vertical
// field of view is `fieldOfView`, or `tallFieldOfView` on screens narrower
// than `phoneAspect` (width over height), so that the stage still fits
// across on tall phones. Set on the camera's object; applied when it wakes.

#include "engine/scene/Component.h"

namespace game {

class MainCameraFit : public engine::Component {
 public:
  float fieldOfView = 50.0f;
  float tallFieldOfView = 60.0f;
  float phoneAspect = 9.0f / 16.0f;

  // The field of view for a screen of `aspect` (width over height).
  float FieldOfViewFor(float aspect) const;

 protected:
  void Awake() override;
};

}  // namespace game
