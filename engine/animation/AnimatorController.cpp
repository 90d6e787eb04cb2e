/*
 * Builds and checks the state machine that animators run. The Add methods append parameters,
 * layers, states and transitions, and a transition's conditions and timing are then filled in by
 * chained calls on the reference returned. States, transitions and conditions refer to each other
 * only by name, and nothing checks those names as they are added, so a transition may be added
 * before its states. Validate looks the names up once the controller is built and reports those
 * that lead nowhere.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

// Conditions accumulate: calling this or WhenBool again adds a further condition and replaces
// none.
AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  conditions.push_back({std::move(trigger), AnimatorParameterType::Trigger, true});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
  conditions.push_back({std::move(parameter), AnimatorParameterType::Bool, value});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  // Negative times become 0, which still counts as having an exit time because the optional is
  // set.
  exitTime = std::max(0.0f, normalizedTime);
  return *this;
}

AnimatorTransition& AnimatorTransition::WithBlend(float seconds) {
  blendSeconds = std::max(0.0f, seconds);
  return *this;
}

AnimatorTransition& AnimatorTransition::AllowSelf(bool allow) {
  canTransitionToSelf = allow;
  return *this;
}

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  for (const AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

AnimatorController::AnimatorController() {
  // The layer arguments default to 0, so this layer must exist before the first AddState or
  // MutableLayer would throw.
  layers_.push_back(AnimatorLayer{"Base", {}, {}, {}});
}

void AnimatorController::AddTrigger(std::string name) {
  // Triggers and bools share one set of names and the first declaration wins, so adding a bool
  // under a trigger's name leaves the trigger as it was.
  if (FindParameter(name)) return;
  parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, false});
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
  if (FindParameter(name)) return;
  parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue});
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

int AnimatorController::AddLayer(std::string name) {
  layers_.push_back(AnimatorLayer{std::move(name), {}, {}, {}});
  return layerCount() - 1;
}

// Editing a layer that does not exist throws, whereas the lookup in FindState returns null for the
// same index.
AnimatorLayer& AnimatorController::MutableLayer(int index) {
  if (index < 0 || index >= layerCount()) {
    throw std::out_of_range(fmt::format("animator layer {} does not exist", index));
  }
  return layers_[index];
}

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip, float speed,
                                            int layer) {
  AnimatorLayer& l = MutableLayer(layer);
  // Copies the name, since the next line moves it away. A default set while the layer had no
  // states is replaced here, so call SetDefaultState after the first AddState.
  if (l.states.empty()) l.defaultState = name;
  l.states.push_back(AnimatorState{std::move(name), std::move(clip), speed});
  return l.states.back();
}

void AnimatorController::SetDefaultState(std::string name, int layer) {
  MutableLayer(layer).defaultState = std::move(name);
}

const AnimatorState* AnimatorController::FindState(std::string_view name, int layer) const {
  if (layer < 0 || layer >= layerCount()) return nullptr;
  return layers_[layer].FindState(name);
}

// The reference stays valid as more transitions are added, because push_back on a deque does not
// move its elements.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to, int layer) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  MutableLayer(layer).transitions.push_back(std::move(t));
  return MutableLayer(layer).transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to, int layer) {
  AnimatorTransition t;
  // Leaving `from` unset is what marks an any-state transition; an empty string would count as a
  // state name.
  t.to = std::move(to);
  MutableLayer(layer).transitions.push_back(std::move(t));
  return MutableLayer(layer).transitions.back();
}

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> problems;
  for (int i = 0; i < layerCount(); ++i) {
    const AnimatorLayer& l = layers_[i];
    const auto where = [&](std::string_view what) {
      return fmt::format("layer {} ({}): {}", i, l.name, what);
    };
    // A layer with no states passes, as it has nothing to start in.
    if (!l.states.empty() && !l.FindState(l.defaultState)) {
      problems.push_back(where(fmt::format("default state \"{}\" does not exist", l.defaultState)));
    }
    for (const AnimatorTransition& t : l.transitions) {
      const std::string label =
          fmt::format("transition {} -> {}", t.from.value_or("any state"), t.to);
      if (t.from && !l.FindState(*t.from)) {
        problems.push_back(where(fmt::format("{}: state \"{}\" does not exist", label, *t.from)));
      }
      if (!l.FindState(t.to)) {
        problems.push_back(where(fmt::format("{}: state \"{}\" does not exist", label, t.to)));
      }
      // Tests whether an exit time is present, not its value, so AfterExitTime(0) is enough.
      if (t.conditions.empty() && !t.exitTime) {
        problems.push_back(where(fmt::format("{}: needs a condition or an exit time", label)));
      }
      if (!t.from && t.exitTime) {
        problems.push_back(
            where(fmt::format("{}: a transition from any state has no exit time", label)));
      }
      for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = FindParameter(c.parameter);
        if (!p) {
          problems.push_back(
              where(fmt::format("{}: parameter \"{}\" does not exist", label, c.parameter)));
        } else if (p->type != c.type) {
          // Names the declared type: a WhenBool condition on the trigger "Close" gives: parameter
          // "Close" is a trigger.
          problems.push_back(
              where(fmt::format("{}: parameter \"{}\" is a {}", label, c.parameter,
                                p->type == AnimatorParameterType::Trigger ? "trigger" : "bool")));
        }
      }
    }
  }
  return problems;
}

}  // namespace engine
