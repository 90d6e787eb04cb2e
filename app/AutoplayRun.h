#pragma once
// The autoplay in the program: the player object that lives through every
// scene load, its route and shots, and what the run's end means for the
// exit code. Without --route the autoplay plays the first level and the run
// goes on for its frames as before; with --route the run ends once the route
// is done (exit 0) or cannot go on (exit 1, the log and the error output say
// which step and what it waited for), and a route still under way when the
// frames run out fails too.

#include "engine/core/Handle.h"
#include "engine/platform/RunLoop.h"
#include "game/autoplay/AutoPlayer.h"

namespace engine {
class Runtime;
class SdlPlatform;
}  // namespace engine

namespace app {

struct LaunchOptions;

class AutoplayRun {
 public:
  // Adds the player when the launch asks for the autoplay.
  AutoplayRun(engine::Runtime& runtime, engine::SdlPlatform& platform, const LaunchOptions& launch);

  // For the frame loop: a route has ended, one way or the other.
  bool StopRequested() const;
  // `hooks` with the route's shots saved after the frames that asked for them.
  engine::FrameHooks Wrap(engine::FrameHooks hooks);
  // After the run: 0, or 1 when a route did not get through (said on the
  // error output) or one of its shots could not be saved.
  int ExitCode() const;

 private:
  engine::SdlPlatform& platform_;
  engine::Handle<game::AutoPlayer> player_;
  bool routeGiven_ = false;
  int failedShots_ = 0;
};

}  // namespace app
