#pragma once
// Plays an input script (see InputScript.h) into a run: taps and drags go
// into the runtime's Input the way the window feeds a finger, keys go through
// the platform's own key handling, and shots save the screen after their
// frame. Hook it into the frame loop with Hooks().

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/input/PointerScript.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/RunLoop.h"

namespace engine {

class Runtime;
class SdlPlatform;

class InputScriptPlayer {
 public:
  // `actions` in frame order, as ParseInputScript gives them.
  InputScriptPlayer(Runtime& runtime, SdlPlatform& platform, std::vector<ScriptedAction> actions);
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  void BeforeFrame(int64_t frame);
  void AfterFrame(int64_t frame);
  // Calls the two above; the player must outlive the run.
  FrameHooks Hooks();

  // Shots that could not be saved (each logged with its reason).
  int failedShots() const { return failedShots_; }

 private:
  Runtime& runtime_;
  SdlPlatform& platform_;
  std::vector<ScriptedAction> actions_;
  size_t nextToStart_ = 0;  // the first tap, drag or key not yet begun
  size_t nextShot_ = 0;     // the first shot not yet taken
  PointerScript finger_;
  int failedShots_ = 0;
};

}  // namespace engine
