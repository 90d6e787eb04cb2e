/*
 * Walks index_ through the steps: TriggerCurrent starts the step at the index, and Next advances
 * it for an instant step or an elapsed delay.
 */
#include "game/core/StepRunner.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/Interfaces.h"

namespace game {

bool StepRunner::IsInsideSteps() const {
  return index_ >= 0 && index_ < static_cast<int>(steps_.size());
}

void StepRunner::TriggerCurrent() {
  if (!IsInsideSteps()) return;
  // A copy: the chain below may run callbacks that replace the steps.
  const ScriptedEvent step = steps_[static_cast<size_t>(index_)];
  // Tested before IsInstant, so a delay waits even when marked instant.
  if (step.ScriptType == ScriptedEvent::SCRIPT_TYPE::DELAY) {
    owner_.StartCoroutine(DelayThenNext(step.Duration));
    return;
  }
  // With A and B instant and C normal, C starts first, then B, then A.
  if (step.IsInstant) Next();
  engine::GameObject* target = step.Target.get();
  if (target == nullptr) return;
  target->SetActive(true);
  if (auto* performer = target->GetComponent<IScriptedEvent>()) performer->OnTrigger(step);
  if (onTriggered_) onTriggered_(step);
}

void StepRunner::Next() {
  ++index_;
  if (IsInsideSteps()) {
    TriggerCurrent();
    return;
  }
  if (onFinished_) onFinished_();
}

engine::Routine StepRunner::DelayThenNext(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  Next();
}

}  // namespace game
