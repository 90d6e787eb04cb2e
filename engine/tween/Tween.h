#pragma once
// The timeline shared by every tween and sequence: delay, loops, ease,
// playback state and callbacks. Game code never holds a Tween directly; it
// gets a TweenRef from the tween:: functions (see Tweens.h).
//
// Timeline of one tween:
//   [delay] -> start (start values are read now, OnStart) -> loop 1 -> ... -> OnComplete
// Each loop plays `duration` seconds. Restart loops play from the start again,
// Yoyo loops play every other loop backwards, Incremental loops carry on from
// where the previous loop ended (value tweens; sequences treat it as Restart).
//
// Callbacks of one update run in this order: OnStart (first update after the
// delay), OnStepComplete once for every loop that ended during the update (the
// value is exactly the loop's end value then), OnUpdate, then OnComplete.
// Any callback may kill, complete, restart or create tweens: the update of a
// tween stops at once when a callback changes its state, and a killed tween
// never calls OnStart, OnStepComplete, OnUpdate or OnComplete again.
//
// A tween may have a target (an object or a component). When the target is
// destroyed the tween dies with it at its next update without calling any
// callback at all, not even OnKill: the things the callbacks would touch are
// usually gone too.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType {
  Restart,      // each loop plays from the start again
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop carries on from the end of the previous one
};

class Tween {
 public:
  static constexpr int ENDLESS = -1;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings --------------------------------------------------------------
  // Timing settings (delay, loops) only count before the tween starts and
  // before it is added to a sequence; ease and callbacks may change any time.
  void SetEase(Ease ease);
  void SetEase(EaseFunction ease);
  void SetDelay(float seconds);
  // count < 0 loops forever, 0 counts as 1.
  void SetLoops(int count, LoopType type = LoopType::Restart);
  // On by default: a finished tween is killed (and freed). Off, it stays at
  // its end, inactive, until restarted or killed.
  void SetAutoKill(bool autoKill);
  // Unscaled tweens follow real time and keep playing while timeScale is 0.
  void SetUnscaled(bool unscaled);
  void SetTarget(const Tracked& target);
  // Value tweens only: the end value is an offset from the start value.
  virtual void SetRelative(bool relative);
  // Value tweens only: jumps to the end value now and plays back to where
  // the value is at this moment.
  virtual void MakeFrom();

  void OnStart(std::function<void()> callback) { SetHook(&Hooks::onStart, std::move(callback)); }
  void OnUpdate(std::function<void()> callback) { SetHook(&Hooks::onUpdate, std::move(callback)); }
  void OnStepComplete(std::function<void()> callback) {
    SetHook(&Hooks::onStepComplete, std::move(callback));
  }
  void OnComplete(std::function<void()> callback) {
    SetHook(&Hooks::onComplete, std::move(callback));
  }
  void OnKill(std::function<void()> callback) { SetHook(&Hooks::onKill, std::move(callback)); }

  // --- Control ---------------------------------------------------------------
  // A tween inside a sequence is driven by it: Play, Pause, Restart and
  // Complete do nothing there; Kill silences it for the rest of its sequence.
  void Play();
  void Pause();
  // Back to the start values (no callbacks), then plays again.
  void Restart(bool includeDelay = true);
  // Jumps to the end, passing every remaining loop and sequence callback, and
  // calls OnComplete. An endless tween ends at the end of its current loop.
  void Complete();
  // Stops for good and calls OnKill; with `complete`, completes first.
  void Kill(bool complete = false);

  // --- State -----------------------------------------------------------------
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool HasStarted() const { return started_; }
  bool IsInSequence() const { return parent_ != nullptr; }
  // Seconds played since the start, after the delay.
  double Elapsed(bool includeLoops = true) const;
  // Seconds of one loop, or of all loops (infinite when endless); no delay.
  double Duration(bool includeLoops = true) const;
  double Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  int64_t CompletedLoops() const { return completedLoops_; }
  bool IsUnscaled() const { return unscaled_; }
  bool HasTarget(const Tracked& target) const { return target_ == target.lifeToken(); }
  // True once the target this tween was given has been destroyed.
  bool TargetGone() const { return target_ && target_->self == nullptr; }

 protected:
  Tween() = default;

  // Seconds of one loop.
  double LoopDuration() const { return loopDuration_; }
  void SetLoopDuration(double seconds) { loopDuration_ = seconds; }

  // --- What each kind of tween provides --------------------------------------
  // Reads the start values; runs once, when the tween starts.
  virtual void Prepare() = 0;
  // Shows loop `loop` at `progress` through it (0 to 1 in playing time, before
  // direction and ease are applied). `entry` is set when the playhead has just
  // come into the loop, and says where it came in (0 or 1). Silent renders
  // come from jumps (restart, rewinds) and must not call back.
  virtual void Render(int64_t loop, double progress, std::optional<double> entry, bool silent) = 0;
  // Passes a kill on, e.g. to the children of a sequence.
  virtual void OnKilled(bool silently) { (void)silently; }

  // Progress through `loop` after the loop direction and the ease.
  double EasedProgress(int64_t loop, double progress) const;
  // Increments on every change of playhead or state, so that code that ran
  // callbacks can tell whether it is still in charge.
  uint64_t version() const { return version_; }

  // Runs a callback slot. The callback may replace itself while it runs.
  static void Fire(std::function<void()>& callback);

 private:
  friend class Sequence;
  friend class TweenManager;

  void ApplyDefaultEase(Ease ease);
  // Top level: one frame of `seconds`.
  void Advance(double seconds);
  // In a sequence: the sequence's playhead is `local` seconds past the
  // tween's place in it (negative: not there yet).
  void PlaceInSequence(double local, bool silent);
  void Start(bool silent);
  // Moves the playhead (seconds after the delay, over all loops).
  void Goto(double position, bool silent);
  void GoForward(double position, bool silent);
  void GoBack(double position, bool silent);
  void RenderStep(int64_t loop, double progress, bool silent);
  // Target gone: stop without any callback.
  void Abandon();
  // After callbacks ran: true when this tween must stop what it was doing,
  // because its state changed or its target is gone (it is abandoned then).
  bool Interrupted(uint64_t expectedVersion);
  bool IsEndless() const;
  int64_t EffectiveLoops() const;

  // What most tweens do without: kept apart, so that the state every
  // update reads stays small and close together.
  struct Hooks {
    EaseFunction ease;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
  };
  using Hook = std::function<void()> Hooks::*;
  void SetHook(Hook hook, std::function<void()> callback);
  void FireHook(Hook hook);

  std::shared_ptr<LifeToken> target_;
  Sequence* parent_ = nullptr;  // the sequence that owns this tween, if any
  std::unique_ptr<Hooks> hooks_;

  double loopDuration_ = 0.0;
  Ease ease_ = Ease::OutQuad;
  bool customEase_ = false;
  bool easeChosen_ = false;
  double delay_ = 0.0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool autoKill_ = true;
  bool unscaled_ = false;

  double delayLeft_ = 0.0;
  double position_ = 0.0;  // seconds into the loops
  int64_t loop_ = 0;       // loop the playhead is in
  int64_t completedLoops_ = 0;
  std::optional<double> pendingEntry_ = 0.0;  // where the next render comes into its loop
  uint64_t version_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
