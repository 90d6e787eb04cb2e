#pragma once
// Press feedback and a guard against double taps for an interface button.
// A click squeezes the button (ScaleIn: 0.2 smaller) or pops it (ScaleOut:
// 0.2 larger) in 0.05 s (OutSine) and lets it spring back in 0.15 s (InSine),
// around the scale it had when it was made. After each click the button
// takes no tap for `spamDuration` seconds of real time, so a second tap of a
// hurried finger does not open a view twice; pauses do not stretch that.
//
// The click the player hears is the tap feedback's (UIManager), which every
// short tap gets, buttons included: a second one here would double it.
//
// It sits beside the engine Button on the same object and reacts to its
// clicks by itself; its own listener runs first, so the guard is up before
// the button's handlers run.

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class AnimateButton : public engine::Component {
 public:
  static constexpr float PRESS_SCALE = 0.2f;
  static constexpr float PRESS_SECONDS = 0.05f;
  static constexpr float RELEASE_SECONDS = 0.15f;

  // How a click animates the button.
  enum class Press { In, Out };

  void ScaleIn();
  void ScaleOut();
  // Whether the button takes taps: the guard's own flag and the button's.
  void EnableButton(bool isEnable);
  bool IsEnable() const { return enable_; }
  // The resting scale, read from the object's horizontal scale on creation.
  float RestScale() const { return scale_; }

  float spamDuration() const { return spamDuration_; }
  void setSpamDuration(float seconds) { spamDuration_ = seconds; }
  Press press() const { return press_; }
  void setPress(Press press) { press_ = press; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Animate(float offset);
  engine::Routine AntiSpam();
  void Restore();

  float spamDuration_ = 0.3f;
  Press press_ = Press::In;
  bool enable_ = true;
  float scale_ = 1.0f;
  engine::Handle<engine::ui::Button> button_;
  engine::Subscription click_;
  engine::RoutineHandle antiSpam_;
};

}  // namespace game
