/*
 * Plays a controller's states on a hierarchy of objects, layer by layer. LateUpdate feeds a time
 * step to Advance, which moves each layer through its transitions and events and then has
 * ApplyPose sample the clips, merge the layers and write the result. Event handlers and activation
 * callbacks run in the middle of this and may destroy the animator, swap its controller or start
 * another state. For that reason the code holds a Handle to itself, keeps the controller alive and
 * compares generation counters after calling out.
 */
#include "engine/animation/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A chain of transitions that all fire at once (empty states, exit time 0)
// stops here for the frame instead of spinning.
constexpr int MAX_TRANSITIONS_PER_STEP = 8;

// A state without a clip has length 0, which the callers treat as already finished.
double ClipLength(const AnimatorState& state) {
  return state.clip ? static_cast<double>(state.clip->length()) : 0.0;
}

}  // namespace

Animator::Animator() : binders_(PropertyBinders::Defaults()) {}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  setController(std::move(controller));
}

Animator::~Animator() = default;

// Layers hold raw pointers to states inside the controller, so they are dropped together with it.
// The raised generation tells a StepLayer or AdvanceState still on the stack that its layer is
// gone. Parameters return to their defaults, while event handlers stay registered.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ++controllerGeneration_;
  layers_.clear();
  parameters_.clear();
  bindings_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    parameters_.push_back({p.name, p.type, p.defaultValue});
  }
  layers_.resize(controller_->layerCount());
  for (int i = 0; i < controller_->layerCount(); ++i) {
    const AnimatorLayer& layer = controller_->layer(i);
    // A layer whose default state is not found keeps a null state, and stepping and applying skip
    // it until something is played on it.
    if (const AnimatorState* state = layer.FindState(layer.defaultState)) {
      Enter(i, *state, 0.0, 0.0f);
    }
  }
}

// --- Playback -------------------------------------------------------------------

const AnimatorState* Animator::FindState(std::string_view name, int layer) const {
  if (!controller_) {
    spdlog::warn("Animator on '{}': no controller to play '{}'", gameObject().name(), name);
    return nullptr;
  }
  const AnimatorState* state = controller_->FindState(name, layer);
  if (!state) {
    spdlog::warn("Animator on '{}': no state '{}' in layer {}", gameObject().name(), name, layer);
  }
  return state;
}

// `normalizedTime` is a fraction of the clip: 0.5 on a 2 second clip starts at 1 second. Negative
// values start at 0. The objects do not change until the next ApplyPose.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (const AnimatorState* state = FindState(stateName, layer)) {
    Enter(layer, *state, std::max(0.0f, normalizedTime) * ClipLength(*state), 0.0f);
  }
}

// The new state starts at time 0 and fades in from what the objects show now, not from the old
// state's clip.
void Animator::CrossFade(std::string_view stateName, float blendSeconds, int layer) {
  if (const AnimatorState* state = FindState(stateName, layer)) {
    Enter(layer, *state, 0.0, blendSeconds);
  }
}

// The single way into a state, shared by setController, Play, CrossFade and TakeTransition. It
// raises the layer's generation even when the same state is entered again, so AdvanceState notices
// a restart from inside an event handler.
void Animator::Enter(size_t layer, const AnimatorState& state, double time, float blendSeconds) {
  LayerPlayback& playback = layers_[layer];
  // A state without a clip has no values to blend towards, so the blend is skipped even when a
  // duration is given.
  if (blendSeconds > 0.0f && state.clip) {
    // The start pose is read from the objects, so interrupting a running blend continues from the
    // last applied mix and does not jump.
    CapturePose(*state.clip, playback.blendStart);
    playback.blendSeconds = blendSeconds;
  } else {
    playback.blendStart.Clear();
    playback.blendSeconds = 0.0f;
  }
  playback.blendElapsed = 0.0f;
  playback.state = &state;
  playback.time = time;
  // Lets the first step include events exactly at the start time, which later steps leave out
  // because they have already fired.
  playback.firstStep = true;
  ++playback.generation;
}

// --- Parameters -----------------------------------------------------------------

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
  for (const Parameter& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The type must match as well as the name: setting a trigger that was declared as a bool logs a
// warning and changes nothing. The const overload is silent and leaves the type check to its
// callers.
Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorParameterType type) {
  for (Parameter& p : parameters_) {
    if (p.name == name && p.type == type) return &p;
  }
  spdlog::warn("Animator on '{}': no {} parameter '{}'", gameObject().name(),
               type == AnimatorParameterType::Trigger ? "trigger" : "bool", name);
  return nullptr;
}

// The trigger stays set across frames until a transition that tests it is taken, ResetTrigger
// clears it or the controller is set anew.
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = false;
}

bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = FindParameter(name);
  return p && p->type == AnimatorParameterType::Trigger && p->value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Bool)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = FindParameter(name);
  return p && p->type == AnimatorParameterType::Bool && p->value;
}

// --- Stepping -------------------------------------------------------------------

void Animator::LateUpdate() {
  const Time& time = world().time();
  Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime
                                                          : time.deltaTime);
}

void Animator::Advance(float seconds) {
  if (!enabled() || !controller_) return;
  // A negative speed counts as 0, so playback can stop but not run backwards.
  const double step = static_cast<double>(seconds) * std::max(0.0f, speed_);
  // A stopped clock (timeScale 0 in normal mode) freezes the state machine
  // too: nothing switches while the game is paused.
  if (step > 0.0) {
    // Handlers called from StepLayer may release this animator or its controller. The handle
    // reveals the first, and the extra reference keeps the states and transitions in use valid
    // after the second.
    const Handle<Animator> self(this);
    const auto keepController = controller_;
    for (size_t i = 0; i < layers_.size(); ++i) {
      // StepLayer returns false when the animator is gone or its layers belong to a new
      // controller; either way the remaining old layers must not be stepped.
      if (!StepLayer(i, step)) break;
    }
    if (!self) return;
  }
  ApplyPose();
}

// Writes the current pose without moving time, so no events fire and no transitions are taken.
void Animator::Evaluate() {
  if (!enabled() || !controller_) return;
  ApplyPose();
}

// Takes a ready condition transition first, then spends the step, splitting it wherever an exit
// time falls inside. Returns false only when the animator or its controller did not survive an
// event handler.
bool Animator::StepLayer(size_t layer, double seconds) {
  const Handle<Animator> self(this);
  const uint64_t controllerGeneration = controllerGeneration_;
  // The handle is tested first because the generation may not be read from a destroyed animator.
  const auto undisturbed = [&] { return self && controllerGeneration_ == controllerGeneration; };
  const AnimatorLayer& definition = controller_->layer(static_cast<int>(layer));
  if (!layers_[layer].state) return true;

  int transitions = 0;
  if (const AnimatorTransition* t = FindConditionTransition(layers_[layer], definition)) {
    TakeTransition(layer, *t);
    ++transitions;
  }
  double remaining = seconds;
  for (;;) {
    LayerPlayback& playback = layers_[layer];
    const double stateSpeed = std::max(0.0f, playback.state->speed);
    const double stateDelta = remaining * stateSpeed;
    // Once the limit is reached no exit is looked for, so the rest of the step plays in the
    // current state and the loop ends.
    const ExitCandidate exit = transitions < MAX_TRANSITIONS_PER_STEP
                                   ? FindExitTransition(playback, definition)
                                   : ExitCandidate{};
    if (!exit.transition || exit.at > playback.time + stateDelta) {
      // Blends run on the step's own seconds, not scaled by the state's speed, so a slow state
      // still fades in within its blendSeconds.
      playback.blendElapsed += static_cast<float>(remaining);
      // A false result may only mean that a handler played another state on this layer. The rest
      // of the step is then dropped here, and undisturbed() decides whether the other layers go
      // on.
      if (!AdvanceState(layer, playback.time + stateDelta)) return undisturbed();
      break;
    }
    // Play up to the exit time, then give the rest of the step to the next state.
    const double exitAt = std::max(playback.time, exit.at);
    // Converts clip time back to step time. At state speed 2, going from 0.9 to an exit at 1.0
    // uses 0.05 seconds; of a 0.1 second step, 0.05 is left for the next state.
    const double used = stateSpeed > 0.0 ? (exitAt - playback.time) / stateSpeed : 0.0;
    remaining = std::max(0.0, remaining - used);
    playback.blendElapsed += static_cast<float>(used);
    // Events up to and including the exit time fire before the state is left.
    if (!AdvanceState(layer, exitAt)) return undisturbed();
    TakeTransition(layer, *exit.transition);
    ++transitions;
    if (transitions < MAX_TRANSITIONS_PER_STEP) {
      // The state just entered may have a condition that already holds; it is taken now, not a
      // frame later.
      if (const AnimatorTransition* t = FindConditionTransition(layers_[layer], definition)) {
        TakeTransition(layer, *t);
        ++transitions;
      }
    }
  }
  LayerPlayback& playback = layers_[layer];
  // Ending the blend here makes IsInTransition false and stops ApplyPose from mixing in the start
  // pose.
  if (playback.blendSeconds > 0.0f && playback.blendElapsed >= playback.blendSeconds) {
    playback.blendStart.Clear();
    playback.blendSeconds = 0.0f;
    playback.blendElapsed = 0.0f;
  }
  return true;
}

// Moves the layer's clock and fires the events passed. Time is not wrapped for looping clips; it
// keeps growing, and ClipTime wraps it for sampling. Returns false when a handler disturbed this
// layer.
bool Animator::AdvanceState(size_t layer, double toSeconds) {
  LayerPlayback& playback = layers_[layer];
  const double from = playback.time;
  const bool includeFrom = playback.firstStep;
  // The clock is updated before any handler runs, so a Play from a handler is not overwritten
  // afterwards and queries see the new time.
  playback.time = toSeconds;
  playback.firstStep = false;
  const std::shared_ptr<const AnimationClip> clip = playback.state->clip;  // kept alive
  if (!clip) return true;

  const Handle<Animator> self(this);
  const uint64_t controllerGeneration = controllerGeneration_;
  const uint64_t stateGeneration = playback.generation;
  bool undisturbed = true;
  clip->ForEachEventPassed(from, toSeconds, includeFrom, [&](const AnimationEvent& event) {
    Dispatch(event);
    // The order of the tests matters: the animator must exist before its members are read, and a
    // new controller may have fewer layers than this index.
    undisturbed = self && controllerGeneration_ == controllerGeneration &&
                  layers_[layer].generation == stateGeneration;
    return undisturbed;
  });
  return undisturbed;
}

// An empty list holds, which lets a transition with only an exit time fire. An unknown parameter
// or a different type fails the condition without a warning.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Parameter* p = FindParameter(c.parameter);
    if (!p || p->type != c.type) return false;
    // A trigger only has to be set; the condition's own value counts for bools alone.
    if (c.type == AnimatorParameterType::Trigger ? !p->value : p->value != c.value) return false;
  }
  return true;
}

// Transitions without a source state are tried first and win over those from the current state;
// within each group the first in the list wins.
const AnimatorTransition* Animator::FindConditionTransition(const LayerPlayback& playback,
                                                            const AnimatorLayer& layer) const {
  const std::string& current = playback.state->name;
  // A transition without conditions or exit time would fire on every step.
  const auto usable = [&](const AnimatorTransition& t) {
    return !t.exitTime && !t.conditions.empty() && ConditionsHold(t);
  };
  for (const AnimatorTransition& t : layer.transitions) {
    // Without canTransitionToSelf, a condition that stays true would restart the target state
    // again and again.
    if (!t.from && (t.to != current || t.canTransitionToSelf) && usable(t)) return &t;
  }
  for (const AnimatorTransition& t : layer.transitions) {
    if (t.from && *t.from == current && usable(t)) return &t;
  }
  return nullptr;
}

// Finds the earliest exit in the state's unwrapped time; on a tie the first listed wins.
// Conditions are tested as they stand now, before the events on the way to the exit have fired.
Animator::ExitCandidate Animator::FindExitTransition(const LayerPlayback& playback,
                                                     const AnimatorLayer& layer) const {
  const AnimatorState& state = *playback.state;
  const double length = ClipLength(state);
  const bool looping = state.clip && state.clip->loop();
  ExitCandidate best;
  for (const AnimatorTransition& t : layer.transitions) {
    if (!t.from || *t.from != state.name || !t.exitTime || !ConditionsHold(t)) continue;
    double at = playback.time;  // an empty state has always reached its exit time
    if (length > 0.0) {
      at = *t.exitTime * length;
      // On a looping clip the exit time comes round again every loop.
      if (looping && playback.time > at) at += std::ceil((playback.time - at) / length) * length;
    }
    if (!best.transition || at < best.at) best = {&t, at};
  }
  return best;
}

// Clears the triggers the transition tested, so one SetTrigger pays for one transition; bools keep
// their value. This happens even when the target state turns out to be missing and the layer stays
// where it is.
void Animator::TakeTransition(size_t layer, const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    if (c.type != AnimatorParameterType::Trigger) continue;
    for (Parameter& p : parameters_) {
      if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = false;
    }
  }
  const AnimatorState* target = controller_->FindState(transition.to, static_cast<int>(layer));
  if (!target) {
    spdlog::warn("Animator on '{}': transition to missing state '{}'", gameObject().name(),
                 transition.to);
    return;
  }
  Enter(layer, *target, 0.0, transition.blendSeconds);
}

// --- Events ---------------------------------------------------------------------

void Animator::OnEvent(std::string eventName, std::function<void()> handler) {
  if (!handler) return;
  // The wrapper drops the event argument so both kinds of handler fit one list. An empty name here
  // would match every event, as with OnAnyEvent.
  handlers_.push_back(
      {std::move(eventName), [h = std::move(handler)](const AnimationEvent&) { h(); }});
}

void Animator::OnAnyEvent(std::function<void(const AnimationEvent&)> handler) {
  if (handler) handlers_.push_back({std::string(), std::move(handler)});
}

void Animator::ClearEventHandlers() {
  handlers_.clear();
}

// The size is read anew on each pass, so a handler added during the call also gets this event if
// its name matches, and clearing the list ends the loop.
void Animator::Dispatch(const AnimationEvent& event) {
  const Handle<Animator> self(this);
  // By index, with a copy of each handler: handlers may add handlers.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (!handlers_[i].name.empty() && handlers_[i].name != event.name) continue;
    // The copy keeps the function alive while it runs, even if it clears or grows the list it came
    // from.
    const auto handler = handlers_[i].handler;
    handler(event);
    if (!self) return;
  }
}

// --- Queries --------------------------------------------------------------------

bool Animator::IsInState(std::string_view stateName, int layer) const {
  // A layer without a state has an empty name; the second test keeps an empty query from matching
  // it.
  return currentStateName(layer) == stateName && !currentStateName(layer).empty();
}

bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  return layers_[layer].blendSeconds > 0.0f;
}

std::string_view Animator::currentStateName(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) return {};
  return layers_[layer].state->name;
}

// Counts loops as well: time 3 on a 2 second clip gives 1.5. A state without a clip reports 1, as
// if finished, and a layer without a state 0.
float Animator::GetCurrentStateNormalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) return 0.0f;
  const double length = ClipLength(*layers_[layer].state);
  if (length <= 0.0) return 1.0f;
  return static_cast<float>(layers_[layer].time / length);
}

// --- Applying -------------------------------------------------------------------

Animator::Binding* Animator::Bind(std::string_view path) {
  // A cached object is used until it is destroyed, without walking the path again. After that the
  // path is looked up anew, and the entry is removed if nothing is found.
  const auto it = bindings_.find(path);
  if (it != bindings_.end() && it->second.object && !it->second.object->isDestroyed()) {
    return &it->second;
  }
  Transform* target = transform().Find(path);
  if (!target) {
    if (it != bindings_.end()) bindings_.erase(it);
    return nullptr;
  }
  Binding& binding = bindings_[std::string(path)];
  // A fresh entry has no alpha or sprite binding; those are made on first use.
  binding = Binding{Handle<GameObject>(&target->gameObject()), std::nullopt, std::nullopt};
  return &binding;
}

// Samples the clip only to learn which targets and properties it drives, then replaces each value
// with what the object has now. The paths in `out` still point into the clip.
void Animator::CapturePose(const AnimationClip& clip, AnimationPose& out) {
  out.Clear();
  AnimationPose animated;
  animated.AddClip(clip, 0.0f);
  for (PoseValue value : animated.values()) {
    if (!IsContinuous(value.property)) continue;
    Binding* binding = Bind(value.path);
    if (!binding) continue;
    const Transform& t = binding->object->transform();
    switch (value.property) {
      case AnimatedProperty::LocalPosition:
        value.vector = t.localPosition();
        break;
      case AnimatedProperty::LocalEulerAngles:
        value.vector = t.localEulerAngles();
        break;
      case AnimatedProperty::LocalScale:
        value.vector = t.localScale();
        break;
      case AnimatedProperty::Alpha:
        // Bound on first use and again once the bound component is gone.
        if (!binding->alpha || !binding->alpha->component) {
          binding->alpha = binders_.BindAlpha(*binding->object);
        }
        // Leaves the value out of the start pose, so BlendFrom keeps the clip's own alpha.
        if (!binding->alpha) continue;
        value.vector.x = binding->alpha->get();
        break;
      default:
        continue;
    }
    out.Set(value);
  }
}

// Layers are merged in index order, so a later layer replaces an earlier one's value for the same
// target and property.
void Animator::ApplyPose() {
  const auto keepController = controller_;  // the pose points into its clips
  pose_.Clear();
  for (const LayerPlayback& playback : layers_) {
    // A state without a clip contributes nothing, and its targets keep whatever was last written
    // to them.
    if (!playback.state || !playback.state->clip) continue;
    const AnimationClip& clip = *playback.state->clip;
    layerPose_.Clear();
    layerPose_.AddClip(clip, clip.ClipTime(playback.time));
    if (playback.blendSeconds > 0.0f) {
      // With 0.1 of 0.4 seconds elapsed the weight is 0.25, a quarter of the way to the new clip.
      layerPose_.BlendFrom(playback.blendStart, playback.blendElapsed / playback.blendSeconds);
    }
    for (const PoseValue& v : layerPose_.values()) pose_.Set(v);
  }
  // Activation changes run enable callbacks, which may touch this animator:
  // apply from a copy.
  const std::vector<PoseValue> values(pose_.values().begin(), pose_.values().end());
  const Handle<Animator> self(this);
  for (const PoseValue& v : values) {
    Apply(v);
    if (!self) return;
  }
}

// Binds anew for each value, because a callback from an earlier one may have destroyed the target.
// A path that leads nowhere is skipped silently.
void Animator::Apply(const PoseValue& value) {
  Binding* binding = Bind(value.path);
  if (!binding) return;
  GameObject& object = *binding->object;
  switch (value.property) {
    case AnimatedProperty::LocalPosition:
      object.transform().setLocalPosition(value.vector);
      break;
    case AnimatedProperty::LocalEulerAngles:
      object.transform().setLocalEulerAngles(value.vector);
      break;
    case AnimatedProperty::LocalScale:
      object.transform().setLocalScale(value.vector);
      break;
    case AnimatedProperty::Alpha:
      if (!binding->alpha || !binding->alpha->component) {
        binding->alpha = binders_.BindAlpha(object);
      }
      if (binding->alpha) binding->alpha->set(value.vector.x);
      break;
    case AnimatedProperty::Sprite:
      if (!binding->sprite || !binding->sprite->component) {
        binding->sprite = binders_.BindSprite(object);
      }
      if (binding->sprite && value.sprite) binding->sprite->set(binders_.Resolve(*value.sprite));
      break;
    case AnimatedProperty::Active:
      // Callbacks run by this call may change the bindings, so neither `binding` nor `object` may
      // be used after it.
      object.SetActive(value.active);
      break;
  }
}

}  // namespace engine
