#pragma once
// A number on screen that counts to a new value: the coin counter and the
// reward amounts. Counting takes DURATION seconds of game time; each frame
// shows the straight line between the old and the new value taken up to the
// next whole number, so a count up never lags behind and a count down never
// dips below its target. Numbers are shown grouped by thousands ("1,234,567");
// 0 is shown as "0".
//
// It writes into the label on its own object (or the one content names). A
// hidden counter takes no animated value, and a count stops where it is when
// the counter is hidden.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class AnimateText : public engine::Component {
 public:
  static constexpr double DURATION = 1.0;

  // Not animated: shows `value` at once. Animated: counts from the value
  // shown to `value`, only while the counter is active.
  void SetText(int value, bool isAnimate);
  int CurrentValue() const { return currentValue_; }
  bool IsCounting() const;

  // "0", or the value with its thousands grouped: "1,234", "-12,000".
  static std::string FormatValue(int value);

  engine::ui::Text* text() const { return text_.get(); }
  void setText(engine::ui::Text* text) { text_ = text; }

 protected:
  void Awake() override;

 private:
  engine::Routine Count(int start, int target);
  void Show(int value);

  engine::Handle<engine::ui::Text> text_;
  int currentValue_ = 0;
  engine::RoutineHandle counting_;
};

}  // namespace game
