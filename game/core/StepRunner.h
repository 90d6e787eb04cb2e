#pragma once
// Plays a list of scripted steps one after another: a story's steps, a
// story's opening dialog and the dialog of doll selection all run on it, by
// the same rules:
//
//   - a DELAY step waits its Duration (game time), then the next step starts;
//     its target is not touched;
//   - an instant step lets the following step start first, in the same frame,
//     and then starts itself, so consecutive instant steps and the normal step
//     after them all start at once, the last one first;
//   - a step without a target starts nothing (content is checked for such
//     waited-for steps when it loads);
//   - otherwise the target is shown and, when it performs story steps
//     (IScriptedEvent), triggered. It reports its end to the level controller
//     (CompleteScriptedEvent), which asks the runner's owner to go on (Next).
//
// The delays run as timed sequences of the owning component: stopping the
// owner's sequences stops a running delay.

#include <functional>
#include <vector>

#include "engine/sequence/Routine.h"
#include "game/core/ScriptedEvent.h"

namespace engine {
class Component;
}

namespace game {

class StepRunner {
 public:
  explicit StepRunner(engine::Component& owner) : owner_(owner) {}
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;

  void SetSteps(std::vector<ScriptedEvent> steps) { steps_ = std::move(steps); }
  const std::vector<ScriptedEvent>& Steps() const { return steps_; }
  // Runs after a step's target has been shown and triggered.
  void SetOnTriggered(std::function<void(const ScriptedEvent&)> onTriggered) {
    onTriggered_ = std::move(onTriggered);
  }
  // Runs when the runner moves past the last step.
  void SetOnFinished(std::function<void()> onFinished) { onFinished_ = std::move(onFinished); }

  // The step being played; -1 before the first.
  int CurrentIndex() const { return index_; }
  void SetCurrentIndex(int index) { index_ = index; }
  // Whether the current index names a step.
  bool IsInsideSteps() const;

  // Starts the current step (nothing when the index names none).
  void TriggerCurrent();
  // Moves to the next step and starts it, or finishes after the last.
  void Next();

 private:
  engine::Routine DelayThenNext(float seconds);

  engine::Component& owner_;
  std::vector<ScriptedEvent> steps_;
  std::function<void(const ScriptedEvent&)> onTriggered_;
  std::function<void()> onFinished_;
  int index_ = -1;
};

}  // namespace game
