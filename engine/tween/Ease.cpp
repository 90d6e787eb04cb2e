/*
 * Maps linear progress to eased progress through one switch over closed formulas. EvaluateEase
 * settles both ends before the switch, so the formulas only see values strictly between 0 and 1
 * and need not be exact at the ends. Most in-out shapes are built by InOut from their "in" curve,
 * and the bounce shapes all come from OutBounce.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// About 2.595. InOut halves its curve, so InOutBack works with a larger overshoot than the plain
// Back eases.
constexpr float BACK_IN_OUT = BACK_OVERSHOOT * 1.525f;
// The sine's argument is about 10t times this, so one full swing takes 0.3 of the progress.
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * PI / 4.5f;

float OutBounce(float t) {
  // Four parabolic hops of shrinking height, the last landing on 1.
  constexpr float GRAVITY = 7.5625f;
  constexpr float HOP = 2.75f;
  // GRAVITY is HOP squared, so this arc reaches 1 just as it ends, at t = 1 / 2.75.
  if (t < 1.0f / HOP) return GRAVITY * t * t;
  if (t < 2.0f / HOP) {
    // Centres t on the hop, so its lowest point is the added constant. At t = 0.5 the shifted
    // value is about -0.045, giving 0.0156 + 0.75 = 0.7656.
    t -= 1.5f / HOP;
    return GRAVITY * t * t + 0.75f;
  }
  if (t < 2.5f / HOP) {
    t -= 2.25f / HOP;
    return GRAVITY * t * t + 0.9375f;
  }
  t -= 2.625f / HOP;
  return GRAVITY * t * t + 0.984375f;
}

// Mirrors an "in" curve into the matching "in-out" one.
template <class In>
float InOut(float t, In in) {
  // The halves meet at 0.5 because in(1) is 1. For squaring, t = 0.75 gives 1 - in(0.5) * 0.5 = 1
  // - 0.125 = 0.875.
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

float InPower(float t, int n) {
  return Power(t, n);
}
float OutPower(float t, int n) {
  return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
  return InOut(t, [n](float x) { return Power(x, n); });
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // The ends are exact for every ease, whatever rounding the formulas do.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;

  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * PI * 0.5f);
    case Ease::OutSine:
      return std::sin(t * PI * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // The formula alone would give 1/1024 at t = 0; the early return supplies the exact 0.
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return InOut(t, [](float x) { return std::exp2(10.0f * x - 10.0f); });
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case Ease::InBack:
      // The squared term wins early on and pulls the curve below 0: at t = 0.5 it is about 0.338 -
      // 0.425 = -0.088.
      return (BACK_OVERSHOOT + 1.0f) * t * t * t - BACK_OVERSHOOT * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (BACK_OVERSHOOT + 1.0f) * u * u * u + BACK_OVERSHOOT * u * u;
    }
    case Ease::InOutBack:
      return InOut(t, [](float x) { return x * x * ((BACK_IN_OUT + 1.0f) * x - BACK_IN_OUT); });
    case Ease::InElastic:
      // The 10.75 sets the phase: at t = 1 the angle is -0.75 * 2π/3 = -π/2, whose sine of -1 is
      // negated to land on 1.
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_PERIOD) + 1.0f;
    case Ease::InOutElastic:
      return InOut(t, [](float x) {
        return -std::exp2(10.0f * x - 10.0f) *
               std::sin((x * 10.0f - 11.125f) * ELASTIC_IN_OUT_PERIOD);
      });
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
  }
  // Reached only by a value outside the enum, which then behaves as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  // Indexed by the enum's value, so a change to the order of Ease must be repeated here.
  static constexpr std::string_view NAMES[EASE_COUNT] = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  const int i = static_cast<int>(ease);
  return i >= 0 && i < EASE_COUNT ? NAMES[i] : std::string_view("Unknown");
}

}  // namespace engine
