#include "game/ui/AnimateText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <locale>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Thousands grouped with a comma, whatever the machine's own locale says.
class ThousandsGrouping : public std::numpunct<char> {
 protected:
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

const std::locale& GroupingLocale() {
  static const std::locale locale(std::locale::classic(), new ThousandsGrouping);
  return locale;
}

}  // namespace

std::string AnimateText::FormatValue(int value) {
  if (value == 0) return "0";
  return fmt::format(GroupingLocale(), "{:L}", value);
}

void AnimateText::Awake() {
  // A value given while the counter was still asleep shows now.
  Show(currentValue_);
}

bool AnimateText::IsCounting() const {
  return counting_ && world().scheduler().IsRunning(counting_);
}

void AnimateText::SetText(int value, bool isAnimate) {
  if (counting_) StopCoroutine(counting_);
  counting_ = {};
  if (!isAnimate) {
    Show(value);
    return;
  }
  if (!isActiveAndEnabled()) return;
  counting_ = StartCoroutine(Count(currentValue_, value));
}

engine::Routine AnimateText::Count(int start, int target) {
  double elapsed = 0.0;
  double t = 0.0;
  while (t < 1.0) {
    co_await engine::NextFrame();
    elapsed += world().time().deltaTime;
    // Sixty frames of 1/60 s add up to a hair under one second.
    t = elapsed + 1e-9 >= DURATION ? 1.0 : elapsed / DURATION;
    const double line = static_cast<double>(start) + static_cast<double>(target - start) * t;
    // Frame times are floats: a hair over a whole number is that number.
    Show(static_cast<int>(std::ceil(line - 1e-4)));
  }
  counting_ = {};
}

void AnimateText::Show(int value) {
  currentValue_ = value;
  if (!text_) text_ = GetComponent<engine::ui::Text>();
  if (engine::ui::Text* label = text_.get()) label->setText(FormatValue(value));
}

}  // namespace game
