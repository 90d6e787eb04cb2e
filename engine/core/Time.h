#pragma once
// Frame clock. Game time follows timeScale (0 stops it); unscaled time always
// runs, so pause screens can still animate.

#include <cstdint>

namespace engine {

struct Time {
  static constexpr int TARGET_FRAME_RATE = 60;
  static constexpr double FIXED_FRAME_SECONDS = 1.0 / TARGET_FRAME_RATE;

  float deltaTime = 0.0f;          // game seconds of this frame (scaled)
  float unscaledDeltaTime = 0.0f;  // real seconds of this frame
  float timeScale = 1.0f;
  double time = 0.0;  // game seconds since start
  double unscaledTime = 0.0;
  int64_t frameCount = 0;
  int targetFrameRate = TARGET_FRAME_RATE;

  // Starts a new frame that lasted `realSeconds`.
  void Advance(double realSeconds) {
    unscaledDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(realSeconds * timeScale);
    unscaledTime += realSeconds;
    time += realSeconds * timeScale;
    ++frameCount;
  }
};

}  // namespace engine
