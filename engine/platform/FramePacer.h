#pragma once
// Holds a windowed run to a steady frame rate without vsync: sleeps for most
// of the time left in the frame, then spins for the last moment, because
// sleeping wakes up late by a millisecond or more on desktop systems. Reports
// each frame's measured length, clamped so that a long stall (a dragged
// window, a breakpoint) does not make the game jump ahead.

#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double MAX_FRAME_SECONDS = 0.1;
  // Left to spinning rather than sleeping.
  static constexpr Clock::duration SPIN_MARGIN = std::chrono::microseconds(1500);

  // Where time comes from; tests pass a clock they move by hand.
  struct TimeSource {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::duration)> sleep;
  };
  static TimeSource SystemTime();

  explicit FramePacer(double framesPerSecond, TimeSource time = SystemTime());

  // Waits until a frame period has passed since the previous call and returns
  // the seconds since then, at most MAX_FRAME_SECONDS. The first call returns
  // one period at once.
  double WaitForNextFrame();

 private:
  Clock::duration period_;
  TimeSource time_;
  Clock::time_point frameStart_{};
  bool started_ = false;
};

}  // namespace engine
