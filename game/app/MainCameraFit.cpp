/*
 * Picks the camera's field of view from the screen's aspect once, on waking; a later change of
 * screen shape is not followed.
 */
#include "game/app/MainCameraFit.h"

#include <spdlog/spdlog.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

float MainCameraFit::FieldOfViewFor(float aspect) const {
  // 1080x1920 is exactly 0.5625 and keeps 50; 1080x2400 is 0.45 and gets 60.
  return aspect < phoneAspect ? tallFieldOfView : fieldOfView;
}

void MainCameraFit::Awake() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) {
    spdlog::error("MainCameraFit on \"{}\" has no camera to fit", gameObject().name());
    return;
  }
  camera->setFieldOfView(FieldOfViewFor(world().screen().aspect()));
}

}  // namespace game
