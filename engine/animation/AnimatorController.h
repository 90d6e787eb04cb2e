#pragma once
// The state machine an Animator runs: named states (a clip and a speed),
// parameters (triggers and bools) and transitions between states. Built once
// in code or by the content pipeline and shared by every animator that uses
// it (hold it in a std::shared_ptr<const AnimatorController>).
//
//   controller.AddTrigger("Close");
//   controller.AddState("OpenBook", openClip);          // first state: default
//   controller.AddState("Idle", idleClip);
//   controller.AddState("CloseBook", closeClip);
//   controller.AddTransition("OpenBook", "Idle").AfterExitTime();
//   controller.AddTransition("Idle", "CloseBook").OnTrigger("Close").WithBlend(0.1f);
//
// A transition fires when all its conditions hold and, if it has an exit
// time, once the state has played that far (in units of its clip length: 1
// is the end of the clip; on a looping clip the exit time comes round again
// each loop). Transitions from any state are tried first, then the current
// state's, each in the order they were added. Firing a transition uses up
// the triggers it tests. Layers run side by side; a later layer overrides
// the properties it animates.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultValue = false;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool value = true;  // bools: the value that lets the transition fire
};

// A state without a clip is an empty state: it animates nothing and counts
// as finished at once (its exit time has always passed).
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;  // negative speeds count as 0; play a reversed clip instead
};

struct AnimatorTransition {
  std::optional<std::string> from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;     // in clip lengths of the source state
  float blendSeconds = 0.0f;         // 0 switches at once
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& WhenBool(std::string parameter, bool value);
  AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f);
  AnimatorTransition& WithBlend(float seconds);
  AnimatorTransition& AllowSelf(bool allow = true);
};

struct AnimatorLayer {
  std::string name;
  std::deque<AnimatorState> states;  // deques keep references stable as states are added
  std::string defaultState;
  std::deque<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  AnimatorController();

  // --- Parameters -------------------------------------------------------------
  void AddTrigger(std::string name);
  void AddBool(std::string name, bool defaultValue = false);
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const AnimatorParameter* FindParameter(std::string_view name) const;

  // --- Layers and states --------------------------------------------------------
  // Layer 0 exists from the start; returns the new layer's index.
  int AddLayer(std::string name);
  int layerCount() const { return static_cast<int>(layers_.size()); }
  const AnimatorLayer& layer(int index) const { return layers_.at(index); }

  // The first state added to a layer is its default state.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                          float speed = 1.0f, int layer = 0);
  void SetDefaultState(std::string name, int layer = 0);
  const AnimatorState* FindState(std::string_view name, int layer = 0) const;

  // --- Transitions ------------------------------------------------------------
  AnimatorTransition& AddTransition(std::string from, std::string to, int layer = 0);
  AnimatorTransition& AddAnyStateTransition(std::string to, int layer = 0);

  // Everything that would make the controller misbehave: transitions naming
  // missing states, conditions naming missing parameters or testing a
  // trigger as a bool, transitions with neither a condition nor an exit time
  // (never taken), exit times on any-state transitions (ignored), a default
  // state that does not exist. Empty when all is well.
  std::vector<std::string> Validate() const;

 private:
  AnimatorLayer& MutableLayer(int index);

  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorLayer> layers_;
};

}  // namespace engine
