#pragma once
// The frame loop of a run: wait for the frame, take in events, tick the
// runtime (which draws through its installed renderer).

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Platform;
class Runtime;

// What a run does around each frame besides the platform's own work. Frames
// count from 1; frame N is the one during which Time::frameCount reads N.
struct FrameHooks {
  // Before frame N takes in the platform's events: what is fed here reaches
  // the game the way a finger or a key of that frame would. May be empty.
  std::function<void(int64_t frame)> beforeFrame;
  // After frame N has run, with the world as the frame left it. May be empty.
  std::function<void(int64_t frame)> afterFrame;
};

// Runs frames until maxFrames have run (none: no limit), stopRequested()
// answers true (checked before each frame; may be empty) or the platform
// reports the window closed. Returns the exit status for the program: 0.
int RunFrames(Runtime& runtime, Platform& platform, std::optional<int64_t> maxFrames,
              std::function<bool()> stopRequested);
// The same, calling `hooks` around every frame.
int RunFrames(Runtime& runtime, Platform& platform, std::optional<int64_t> maxFrames,
              std::function<bool()> stopRequested, const FrameHooks& hooks);

}  // namespace engine
