/*
 * Runs the frames in a fixed order: stop check, wait, before hook, events, tick, after hook.
 */
#include "engine/platform/RunLoop.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"

namespace engine {

int RunFrames(Runtime& runtime, Platform& platform, std::optional<int64_t> maxFrames,
              std::function<bool()> stopRequested) {
  return RunFrames(runtime, platform, maxFrames, std::move(stopRequested), FrameHooks{});
}

int RunFrames(Runtime& runtime, Platform& platform, std::optional<int64_t> maxFrames,
              std::function<bool()> stopRequested, const FrameHooks& hooks) {
  int64_t frames = 0;
  while (!maxFrames || frames < *maxFrames) {
    if (stopRequested && stopRequested()) {
      spdlog::info("Stopping after {} frames, as asked", frames);
      break;
    }
    const double seconds = platform.WaitForNextFrame();
    // frames counts finished frames, so the one about to run is frames + 1. The hook comes before
    // PumpEvents so that keys it queues are handled in this same frame.
    if (hooks.beforeFrame) hooks.beforeFrame(frames + 1);
    // Closing ends the run before the tick, so this frame gets no after hook and is not counted.
    if (!platform.PumpEvents()) {
      spdlog::info("The window was closed after {} frames", frames);
      break;
    }
    runtime.Tick(seconds);
    ++frames;
    if (hooks.afterFrame) hooks.afterFrame(frames);
  }
  return 0;
}

}  // namespace engine
