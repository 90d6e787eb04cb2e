#pragma once
// Plays an AnimatorController on its object: runs the state machine, samples
// the current clips and writes the pose to the object and its descendants.
//
//   auto& animator = book.AddComponent<Animator>(bookController);
//   animator.OnEvent("PageTurned", [&] { audio.props().PlayOneShot(pageSound); });
//   animator.SetTrigger("Close");
//
// Frame order: the animator steps in LateUpdate, after game code, timed
// sequences and tweens, so that a trigger set or a state played anywhere in
// a frame shows in that frame, and an animated property wins over a tween of
// the same property. Steps follow game time (stopped by timeScale 0) or, in
// UnscaledTime mode, real time.
//
// Within a step the state machine is exact: when a state reaches an exit
// time part-way through a frame, the next state plays the rest of the frame,
// and events are fired once each time the playhead passes them, in order,
// however large the step (see AnimationClip::ForEachEventPassed). Event
// handlers may play states, set parameters or destroy the object; the step
// stops where it is when they do.
//
// Blending: a transition with a blend time fades linearly, over that many
// seconds, from the pose the objects had when it fired to the new state's
// animation. Only the state being entered plays and fires events during the
// blend. Rotations blend as Euler angles; sprite and active keys switch at
// once.
//
// A disabled animator moves nothing, Evaluate() included, and keeps its state
// and parameters for when it is enabled again.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PropertyBinders.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // game time: deltaTime, stops while timeScale is 0
  UnscaledTime,  // real time: keeps playing on pause screens
};

class Animator : public Component {
 public:
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Replacing the controller starts every layer in its default state and
  // resets the parameters to their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // --- Playback ---------------------------------------------------------------
  // Jumps to a state; normalizedTime is in clip lengths (0.5 = half-way).
  // Takes effect from the next step (call Evaluate() to show it at once).
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  // Like Play, fading from the current pose over `blendSeconds`.
  void CrossFade(std::string_view stateName, float blendSeconds, int layer = 0);

  // A trigger stays set until a transition uses it or it is reset. Unknown
  // parameter names are logged and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // Multiplies every state's speed; negative counts as 0.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Runs the state machine for `seconds` of animator time (before speed) and
  // applies the pose, as a frame of that length would.
  void Advance(float seconds);
  // Applies the current pose now, without moving time or firing events.
  void Evaluate();

  // --- Queries ------------------------------------------------------------------
  bool IsInState(std::string_view stateName, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Empty when the layer has no state (no controller).
  std::string_view currentStateName(int layer = 0) const;
  // Time in the current state in clip lengths: 1 at the end of the first
  // play, and beyond that for looping clips; 1 for an empty state.
  float GetCurrentStateNormalizedTime(int layer = 0) const;

  // --- Events -------------------------------------------------------------------
  void OnEvent(std::string eventName, std::function<void()> handler);
  void OnAnyEvent(std::function<void(const AnimationEvent&)> handler);
  void ClearEventHandlers();

  // --- Targets ------------------------------------------------------------------
  PropertyBinders& binders() { return binders_; }
  // Forgets the cached targets of every track, e.g. after the hierarchy under
  // the animator was rebuilt. Targets that disappear are found again anyway.
  void Rebind() { bindings_.clear(); }

 protected:
  void LateUpdate() override;

 private:
  struct LayerPlayback {
    const AnimatorState* state = nullptr;
    double time = 0.0;        // seconds played in the state (state speed applied)
    bool firstStep = true;    // events at the entry time fire on the first step
    uint64_t generation = 0;  // bumped on every state change
    AnimationPose blendStart;
    float blendSeconds = 0.0f;
    float blendElapsed = 0.0f;
  };
  struct Binding {
    Handle<GameObject> object;
    std::optional<AlphaAccess> alpha;
    std::optional<SpriteAccess> sprite;
  };
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    bool value;
  };
  struct EventHandler {
    std::string name;  // empty: every event
    std::function<void(const AnimationEvent&)> handler;
  };
  struct ExitCandidate {
    const AnimatorTransition* transition = nullptr;
    double at = 0.0;  // state seconds
  };

  // Returns false when the step must stop (the animator is gone or an event
  // handler changed what plays).
  bool StepLayer(size_t layer, double seconds);
  bool AdvanceState(size_t layer, double toSeconds);
  const AnimatorTransition* FindConditionTransition(const LayerPlayback& playback,
                                                    const AnimatorLayer& layer) const;
  ExitCandidate FindExitTransition(const LayerPlayback& playback, const AnimatorLayer& layer) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void TakeTransition(size_t layer, const AnimatorTransition& transition);
  void Enter(size_t layer, const AnimatorState& state, double time, float blendSeconds);
  void CapturePose(const AnimationClip& clip, AnimationPose& out);
  void ApplyPose();
  void Apply(const PoseValue& value);
  void Dispatch(const AnimationEvent& event);

  Parameter* FindParameter(std::string_view name, AnimatorParameterType type);
  const Parameter* FindParameter(std::string_view name) const;
  const AnimatorState* FindState(std::string_view name, int layer) const;
  Binding* Bind(std::string_view path);

  std::shared_ptr<const AnimatorController> controller_;
  uint64_t controllerGeneration_ = 0;
  std::vector<LayerPlayback> layers_;
  std::vector<Parameter> parameters_;
  std::vector<EventHandler> handlers_;
  PropertyBinders binders_;
  std::map<std::string, Binding, std::less<>> bindings_;
  AnimationPose pose_;       // reused every frame
  AnimationPose layerPose_;  // reused every frame
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace engine
