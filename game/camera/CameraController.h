#pragma once
// Owns the main perspective camera of the story and battle scenes and makes
// every camera move of the game, so that all of them share one ease and one
// default duration. It also picks the field of view for the screen's shape
// (shared with two further perspective cameras), measures the bounds the
// battle lays its dolls out from, and brings the doll-house camera back when
// the player returns to the diary.

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/tween/TweenRef.h"
#include "game/camera/CameraDistances.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController : public Singleton<CameraController> {
 public:
  // Field of view for screens as wide as 9:16 or wider, and for taller ones
  // (which then see more).
  static constexpr float WIDE_FIELD_OF_VIEW = 50.0f;
  static constexpr float TALL_FIELD_OF_VIEW = 60.0f;
  static constexpr float WIDE_SCREEN_RATIO = 0.5625f;  // width / height of 9:16
  static constexpr float MAX_TALL_RATIO = 1.7f;        // height / width
  // A move to another depth takes longer than the default TRANSITION_TIME.
  static constexpr float CHANGE_Z_SECONDS = 1.5f;
  // The return from the doll house to the diary.
  static constexpr glm::vec3 DAILY_BOOK_POSITION{0.0f, 6.0f, Configs::CAM_Z};
  static constexpr float DOLL_HOUSE_ORTHO_SIZE = 30.0f;
  static constexpr glm::vec3 DOLL_HOUSE_LOCAL_POSITION{0.0f, -5.0f, -10.0f};
  static constexpr float DAILY_BOOK_SECONDS = 1.0f;

  // --- Cameras (set by the scene builder) ------------------------------------------
  engine::Camera* MainCam() const;
  engine::Camera* UICam() const;
  void SetUICam(engine::Camera* camera);
  engine::Camera* Cam_DollHouse() const;
  void SetCam_DollHouse(engine::Camera* camera);
  engine::Camera* Camera3D() const;
  // The two perspective cameras that follow the main camera's field of view;
  // they take it at once when the controller already picked it.
  void SetFollowerCameras(engine::Camera* camera1, engine::Camera* camera2);
  // World x and y of the viewport point (0, -1) at depth CAM_Z, measured on
  // creation; the battle places its dolls from it.
  const glm::vec2& Bounds() const { return bounds_; }

  // --- Moves ------------------------------------------------------------------------
  // The one camera move: to (position.x, position.y, z) after `delay`
  // seconds, eased InOutSine; z is `z` over CHANGE_Z_SECONDS with
  // `isChangeZ`, else CAM_Z over TRANSITION_TIME whatever position.z is.
  // `action` runs on arrival. A new move replaces the one in progress, whose
  // action then never runs.
  void MoveCamera(const glm::vec3& position, float delay, bool isChangeZ, float z,
                  std::function<void()> action);
  // From the doll house back to the diary; nothing without both cameras.
  void MoveToDailyBook();

  // --- Screen shape -------------------------------------------------------------------
  // As wide as 9:16 or wider.
  static bool CheckDevices();
  static bool CheckResolution();
  // The field of view this screen gets.
  static float FieldOfViewForScreen();

 protected:
  void OnAwake() override;

 private:
  void ApplyFieldOfView(engine::Camera* camera) const;

  engine::Handle<engine::Camera> mainCam_;
  engine::Handle<engine::Camera> uiCam_;
  engine::Handle<engine::Camera> camDollHouse_;
  engine::Handle<engine::Camera> camera1_;
  engine::Handle<engine::Camera> camera2_;
  glm::vec2 bounds_{0.0f};
  engine::TweenRef move_;
};

}  // namespace game
