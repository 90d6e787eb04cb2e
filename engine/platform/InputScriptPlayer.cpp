/*
 * Walks one list of actions, sorted by frame, with two cursors: BeforeFrame starts the taps, drags
 * and keys, and AfterFrame takes the shots once the frame has run. Each cursor steps over the
 * entries meant for the other, so neither holds the other up. A gesture goes to finger_, which is
 * stepped once a frame, while a key waits in the platform for its next PumpEvents.
 */
#include "engine/platform/InputScriptPlayer.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/platform/SdlPlatform.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(Runtime& runtime, SdlPlatform& platform,
                                     std::vector<ScriptedAction> actions)
    : runtime_(runtime), platform_(platform), actions_(std::move(actions)) {}

void InputScriptPlayer::BeforeFrame(int64_t frame) {
  using Kind = ScriptedAction::Kind;
  // The test is <= and not ==, so an action whose frame has already passed still starts. The loop
  // stops at the first later frame, which is why the list has to be sorted.
  for (; nextToStart_ < actions_.size() && actions_[nextToStart_].frame <= frame; ++nextToStart_) {
    const ScriptedAction& action = actions_[nextToStart_];
    // Converted when the gesture starts: the window may have been resized.
    const Screen& screen = runtime_.screen();
    switch (action.kind) {
      case Kind::Tap:
        spdlog::info("Input line {}: tap at {} {} (frame {})", action.line, action.from.x,
                     action.from.y, frame);
        finger_.Tap(GameScreenToInput(action.from, screen));
        break;
      case Kind::Drag:
        spdlog::info("Input line {}: drag from {} {} to {} {} over {} frames (frame {})",
                     action.line, action.from.x, action.from.y, action.to.x, action.to.y,
                     action.moveFrames, frame);
        finger_.Drag(GameScreenToInput(action.from, screen), GameScreenToInput(action.to, screen),
                     action.moveFrames);
        break;
      case Kind::Key:
        spdlog::info("Input line {}: key {} (frame {})", action.line, action.keyName, frame);
        platform_.FeedKey(action.key);
        break;
      case Kind::Shot:
        break;
    }
  }
  // Fed now, taken in by this frame's Input::BeginFrame.
  finger_.Step(runtime_.input());
}

void InputScriptPlayer::AfterFrame(int64_t frame) {
  for (; nextShot_ < actions_.size() && actions_[nextShot_].frame <= frame; ++nextShot_) {
    const ScriptedAction& action = actions_[nextShot_];
    if (action.kind != ScriptedAction::Kind::Shot) continue;
    // A shot that fails is counted and passed over; it is not tried again on the next frame.
    if (!platform_.SaveScreenshot(action.shot)) ++failedShots_;
  }
}

FrameHooks InputScriptPlayer::Hooks() {
  return FrameHooks{.beforeFrame = [this](int64_t frame) { BeforeFrame(frame); },
                    .afterFrame = [this](int64_t frame) { AfterFrame(frame); }};
}

}  // namespace engine
