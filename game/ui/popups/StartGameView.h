#pragma once
// The title screen: a globe that spins slowly and follows the player's
// drags (it keeps turning the way it was last pushed), and the Play button,
// which counts the first and later plays for analytics and hands over to the
// game behind the splash curtain. A plain component, not a popup.

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

class StartGameView : public engine::Component {
 public:
  // The globe's tilt when the screen opens, in degrees about the screen axis.
  static constexpr float START_TILT = -14.0f;
  // A drag turns the globe by this many degrees a second per pixel moved in
  // a frame, on top of the rotation speed.
  static constexpr float DRAG_FACTOR = 1.5f;
  // The stored key that tells a first play from a later one, and the two
  // analytics events.
  static constexpr std::string_view PLAY_KEY = "Loading_Play";
  static constexpr std::string_view FIRST_PLAY_EVENT = "Loading_Play";
  static constexpr std::string_view LATER_PLAY_EVENT = "Loading_Play_session_2";

  engine::ui::RectTransform* globe() const { return world_.get(); }
  void SetGlobe(engine::ui::RectTransform* globe) { world_ = globe; }
  engine::GameObject* btnPlay() const { return btnPlay_.get(); }
  void SetBtnPlay(engine::GameObject* button) { btnPlay_ = button; }
  float rotationSpeed() const { return rotationSpeed_; }
  void SetRotationSpeed(float speed) { rotationSpeed_ = speed; }
  float baseRotationSpeed() const { return baseRotationSpeed_; }
  void SetBaseRotationSpeed(float speed) { baseRotationSpeed_ = speed; }

  // Degrees a second; the globe turns by minus this.
  float currentSpeed() const { return currentSpeed_; }
  // -1 or 1: the way the globe turns when left alone.
  int dirRotate() const { return dirRotate_; }

  // The Play button.
  void OnPlay();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::ui::RectTransform> world_;
  engine::Handle<engine::GameObject> btnPlay_;
  float rotationSpeed_ = 0.8f;
  float currentSpeed_ = 0.0f;
  glm::vec2 lastPosition_{0.0f};
  float baseRotationSpeed_ = 3.0f;
  int dirRotate_ = -1;
};

}  // namespace game
