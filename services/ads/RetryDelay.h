#pragma once
// How long a failed advertisement load waits before it tries again: the
// wait doubles with each failure in a row and stops growing at 64 s
// (2, 4, 8, 16, 32, 64, 64, ... s).

#include <algorithm>

namespace services {

inline constexpr int MAX_RETRY_EXPONENT = 6;

// `attempt` counts the failures in a row, from 1.
constexpr double RetryDelaySeconds(int attempt) {
  const int exponent = std::clamp(attempt, 0, MAX_RETRY_EXPONENT);
  return static_cast<double>(1 << exponent);
}

}  // namespace services
