#pragma once
// The click of a tap: when the primary pointer is let go after being held
// less than 0.2 s, anywhere on the screen, the sound manager plays the
// BUTTON cue. Only while the interface takes input (UIManager::IsEnable), so
// the loading screen stays quiet. Longer presses (drags, swipes) make no
// click.
//
// It sits on the long-lived object of the start-up scene beside the sound
// manager. The hold is timed in real time, so that taps on a popup that
// pauses the game are judged like any other.

#include "engine/scene/Component.h"

namespace game {

class TapSound : public engine::Component {
 public:
  static constexpr float TAP_SECONDS = 0.2f;

  float holdSeconds() const { return holdCount_; }

 protected:
  void Update() override;

 private:
  bool isHold_ = false;
  float holdCount_ = 0.0f;
};

}  // namespace game
