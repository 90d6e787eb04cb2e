#pragma once
// The shapes a tween can follow from its start (0) to its end (1).
//
// Every ease returns exactly 0 at 0 and exactly 1 at 1, so a tween always
// starts and lands on its values; Back and Elastic overshoot in between.

#include <functional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

// How far the Back eases swing past their ends.
inline constexpr float BACK_OVERSHOOT = 1.70158f;

// A hand-made ease: progress in [0, 1] to eased progress, any shape.
using EaseFunction = std::function<float(float)>;

// Eased progress for `t`; `t` is clamped to [0, 1] first.
float EvaluateEase(Ease ease, float t);

// "OutQuad" and so on, for tools and logs.
std::string_view EaseName(Ease ease);

}  // namespace engine
