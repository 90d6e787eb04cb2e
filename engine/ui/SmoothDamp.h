#pragma once
// A critically damped spring towards a target: moves `current` to `target`
// in about `smoothTime` seconds without overshooting, keeping the speed in
// `velocity` between calls. The usual closed-form approximation of the
// damped spring, stable at any frame time.

#include <algorithm>

namespace engine::ui {

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float seconds) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (seconds <= 0.0f) return current;
  const float omega = 2.0f / smoothTime;
  const float x = omega * seconds;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never pass the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

}  // namespace engine::ui
