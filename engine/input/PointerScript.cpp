#include "engine/input/PointerScript.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

PointerScript& PointerScript::Press(glm::vec2 screenPos) {
  steps_.push_back({.kind = StepKind::Press, .target = screenPos});
  return *this;
}

PointerScript& PointerScript::MoveTo(glm::vec2 screenPos, int frames) {
  steps_.push_back({.kind = StepKind::Move, .target = screenPos, .frames = std::max(frames, 1)});
  return *this;
}

PointerScript& PointerScript::Hold(int frames) {
  if (frames > 0) steps_.push_back({.kind = StepKind::Idle, .frames = frames});
  return *this;
}

PointerScript& PointerScript::Release() {
  steps_.push_back({.kind = StepKind::Release});
  return *this;
}

PointerScript& PointerScript::Wait(int frames) {
  return Hold(frames);
}

PointerScript& PointerScript::Tap(glm::vec2 screenPos) {
  return Press(screenPos).Release();
}

PointerScript& PointerScript::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  return Press(from).MoveTo(to, frames).Release();
}

PointerScript& PointerScript::Swipe(glm::vec2 from, glm::vec2 offset, int frames) {
  return Drag(from, from + offset, frames);
}

void PointerScript::Step(Input& input) {
  if (steps_.empty()) return;
  ScriptStep& step = steps_.front();
  switch (step.kind) {
    case StepKind::Press:
      position_ = step.target;
      input.FeedPress(position_);
      break;
    case StepKind::Move: {
      // The start is taken when the move begins, not when it was queued, so a
      // move continues from wherever earlier steps left the pointer.
      if (step.framesDone == 0) step.start = position_;
      const float t = static_cast<float>(step.framesDone + 1) / static_cast<float>(step.frames);
      // Land exactly on the target on the last frame, whatever the rounding.
      position_ =
          step.framesDone + 1 == step.frames ? step.target : glm::mix(step.start, step.target, t);
      input.FeedMove(position_);
      break;
    }
    case StepKind::Idle:
      break;
    case StepKind::Release:
      input.FeedRelease(position_);
      break;
  }
  if (++step.framesDone >= step.frames) steps_.pop_front();
}

}  // namespace engine
