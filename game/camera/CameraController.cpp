/*
 * Sets the field of view of the perspective cameras from the screen's shape and tweens cameras
 * between places. OnAwake finds the main camera on its own object and measures the bounds; the
 * other cameras are handed in through setters and may come before or after that. The main camera's
 * moves share the handle move_, so starting one first stops the one before it.
 */
#include "game/camera/CameraController.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"
#include "game/core/Transitions.h"

namespace game {

void CameraController::OnAwake() {
  mainCam_ = engine::Handle<engine::Camera>(GetComponent<engine::Camera>());
  ApplyFieldOfView(mainCam_.get());
  ApplyFieldOfView(camera1_.get());
  ApplyFieldOfView(camera2_.get());
  // Measured after ApplyFieldOfView, because the world point under a viewport point depends on the
  // field of view; the other way round the bounds would belong to the old angle.
  if (engine::Camera* camera = mainCam_.get()) {
    const glm::vec3 corner = camera->ViewportToWorldPoint({0.0f, -1.0f, Configs::CAM_Z});
    bounds_ = {corner.x, corner.y};
  }
}

void CameraController::SetUICam(engine::Camera* camera) {
  uiCam_ = engine::Handle<engine::Camera>(camera);
}

void CameraController::SetCam_DollHouse(engine::Camera* camera) {
  camDollHouse_ = engine::Handle<engine::Camera>(camera);
}

void CameraController::SetFollowerCameras(engine::Camera* camera1, engine::Camera* camera2) {
  camera1_ = engine::Handle<engine::Camera>(camera1);
  camera2_ = engine::Handle<engine::Camera>(camera2);
  // A set main camera means OnAwake has already run and will not reach these two. Before that they
  // are only stored, and OnAwake applies the angle.
  if (mainCam_) {
    ApplyFieldOfView(camera1);
    ApplyFieldOfView(camera2);
  }
}

void CameraController::ApplyFieldOfView(engine::Camera* camera) const {
  if (camera != nullptr) camera->setFieldOfView(FieldOfViewForScreen());
}

void CameraController::MoveCamera(const glm::vec3& position, float delay, bool isChangeZ, float z,
                                  std::function<void()> action) {
  move_.Kill();
  const float targetZ = isChangeZ ? z : Configs::CAM_Z;
  const float duration = isChangeZ ? CHANGE_Z_SECONDS : Configs::TRANSITION_TIME;
  move_ = engine::tween::Move(transform(), {position.x, position.y, targetZ}, duration)
              .SetEase(engine::Ease::InOutSine)
              .SetDelay(delay)
              .OnComplete([action = std::move(action)] {
                // Calling an empty std::function throws, so a caller may pass none.
                if (action) action();
              });
}

void CameraController::MoveToDailyBook() {
  engine::Camera* main = mainCam_.get();
  engine::Camera* house = camDollHouse_.get();
  // Both are checked before anything is stopped, so a call that cannot finish leaves a running
  // move alone.
  if (main == nullptr || house == nullptr) return;
  move_.Kill();
  engine::tween::Kill(main->gameObject());
  engine::tween::Kill(house->gameObject());
  // Kept in move_ so that a later MoveCamera stops it. The two doll-house tweens below are not in
  // move_, and MoveCamera leaves them running.
  move_ = engine::tween::Move(main->transform(), DAILY_BOOK_POSITION, DAILY_BOOK_SECONDS);
  engine::tween::To(
      house->gameObject(), [house] { return house->orthographicSize(); },
      [house](float size) { house->setOrthographicSize(size); }, DOLL_HOUSE_ORTHO_SIZE,
      DAILY_BOOK_SECONDS);
  engine::tween::LocalMove(house->transform(), DOLL_HOUSE_LOCAL_POSITION, DAILY_BOOK_SECONDS);
}

bool CameraController::CheckDevices() {
  return GameWorld::Get().screen().aspect() >= WIDE_SCREEN_RATIO;
}

bool CameraController::CheckResolution() {
  const engine::Screen& screen = GameWorld::Get().screen();
  // Guards the division; a screen without width counts as failing the test.
  if (screen.width <= 0) return false;
  // The ratio is height over width, the inverse of the one in CheckDevices: 1536x2048 gives 1.33
  // and passes, 1080x1920 gives about 1.78 and does not.
  return static_cast<float>(screen.height) / static_cast<float>(screen.width) <= MAX_TALL_RATIO;
}

float CameraController::FieldOfViewForScreen() {
  // 1080x1920 has the aspect 0.5625, exactly the limit, and gets 50 degrees; 1080x2400 has 0.45
  // and gets 60.
  return CheckDevices() ? WIDE_FIELD_OF_VIEW : TALL_FIELD_OF_VIEW;
}

engine::Camera* CameraController::MainCam() const {
  return mainCam_.get();
}
engine::Camera* CameraController::UICam() const {
  return uiCam_.get();
}
engine::Camera* CameraController::Cam_DollHouse() const {
  return camDollHouse_.get();
}
engine::Camera* CameraController::Camera3D() const {
  return camera1_.get();
}

}  // namespace game
