/*
 * Paces frames by measuring from the moment the previous wait ended, so a late frame shifts the
 * ones after it instead of being made up by shorter ones.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::TimeSource FramePacer::SystemTime() {
  return {[] { return Clock::now(); }, [](Clock::duration d) { std::this_thread::sleep_for(d); }};
}

// Rates below 1, zero included, count as 1: the period is then one second.
FramePacer::FramePacer(double framesPerSecond, TimeSource time)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1.0)))),
      time_(std::move(time)) {}

double FramePacer::WaitForNextFrame() {
  if (!started_) {
    started_ = true;
    frameStart_ = time_.now();
    return std::chrono::duration<double>(period_).count();
  }
  const Clock::time_point due = frameStart_ + period_;
  Clock::time_point now = time_.now();
  // At 60 frames per second, an idle frame sleeps about 15.2 of its 16.7 ms.
  if (now < due - SPIN_MARGIN) time_.sleep(due - SPIN_MARGIN - now);
  while ((now = time_.now()) < due) {
    std::this_thread::yield();
  }
  const double elapsed = std::chrono::duration<double>(now - frameStart_).count();
  frameStart_ = now;
  return std::min(elapsed, MAX_FRAME_SECONDS);
}

}  // namespace engine
