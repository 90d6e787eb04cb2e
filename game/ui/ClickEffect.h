#pragma once
// The ring that blooms where the player taps: it grows from `startScale` to
// 1 and fades out over `seconds` of real time (so it also shows over a
// paused game), then removes itself. The UI manager clones the template for
// each short tap.

#include "engine/scene/Component.h"

namespace game {

class ClickEffect : public engine::Component {
 public:
  float seconds() const { return seconds_; }
  void setSeconds(float seconds) { seconds_ = seconds; }
  float startScale() const { return startScale_; }
  void setStartScale(float scale) { startScale_ = scale; }

 protected:
  void Start() override;

 private:
  float seconds_ = 0.4f;
  float startScale_ = 0.4f;
};

}  // namespace game
