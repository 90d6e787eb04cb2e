#pragma once
// The frame loop of a run: wait for the frame, take in events, tick the
// runtime (which draws through its installed renderer).

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Platform;
class Runtime;

// Runs frames until maxFrames have run (none: no limit), stopRequested()
// answers true (checked before each frame; may be empty) or the platform
// reports the window closed. Returns the exit status for the program: 0.
int RunFrames(Runtime& runtime, Platform& platform, std::optional<int64_t> maxFrames,
              std::function<bool()> stopRequested);

}  // namespace engine
