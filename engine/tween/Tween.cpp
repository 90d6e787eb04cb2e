/*
 * Holds a tween's settings and moves its playhead through delay, loops and completion; subclasses
 * supply Prepare and Render. Advance, for tweens on their own, and PlaceInSequence, for those in a
 * sequence, both start the tween when needed and end in Goto, which walks forwards or backwards
 * loop by loop. Callbacks can restart, complete or kill the tween in the middle of such a walk.
 * Those operations raise version_, and a walk compares it with its own number before going on and
 * stops when they differ.
 */
#include "engine/tween/Tween.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::~Tween() = default;

// --- Settings ----------------------------------------------------------------

void Tween::SetEase(Ease ease) {
  ease_ = ease;
  customEase_ = false;
  if (hooks_) hooks_->ease = nullptr;
  easeChosen_ = true;
}

// An empty function is ignored and the current ease stays. customEase_ and hooks_->ease must
// change together: EasedProgress calls the function without testing it whenever the flag is set.
void Tween::SetEase(EaseFunction ease) {
  if (!ease) return;
  if (!hooks_) hooks_ = std::make_unique<Hooks>();
  hooks_->ease = std::move(ease);
  customEase_ = true;
  easeChosen_ = true;
}

void Tween::SetHook(Hook hook, std::function<void()> callback) {
  if (!callback && !hooks_) return;
  if (!hooks_) hooks_ = std::make_unique<Hooks>();
  (*hooks_).*hook = std::move(callback);
}

void Tween::ApplyDefaultEase(Ease ease) {
  if (!easeChosen_) ease_ = ease;
}

void Tween::SetDelay(float seconds) {
  if (started_ || parent_) {
    spdlog::warn("tween: SetDelay ignored on a tween that has started or is in a sequence");
    return;
  }
  delay_ = std::max(0.0, static_cast<double>(seconds));
  delayLeft_ = delay_;
}

void Tween::SetLoops(int count, LoopType type) {
  if (parent_ || complete_) {
    spdlog::warn("tween: SetLoops ignored on a tween that has completed or is in a sequence");
    return;
  }
  loops_ = count < 0 ? ENDLESS : std::max(count, 1);
  loopType_ = type;
}

void Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
}

void Tween::SetUnscaled(bool unscaled) {
  unscaled_ = unscaled;
}

void Tween::SetTarget(const Tracked& target) {
  target_ = target.lifeToken();
}

void Tween::SetRelative(bool) {}

void Tween::MakeFrom() {}

// --- Control -----------------------------------------------------------------

void Tween::Play() {
  if (!parent_) playing_ = true;
}

void Tween::Pause() {
  if (!parent_) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
  if (killed_ || parent_) return;
  if (TargetGone()) {
    Abandon();
    return;
  }
  ++version_;
  if (started_) {
    // Straight back to the first loop's start, without passing the others.
    loop_ = 0;
    // With loop_ at zero, GoBack finds no loops to walk back through and renders once, with no
    // entry point.
    pendingEntry_.reset();
    GoBack(0.0, true);
  }
  position_ = 0.0;
  loop_ = 0;
  completedLoops_ = 0;
  complete_ = false;
  pendingEntry_ = 0.0;
  delayLeft_ = includeDelay ? delay_ : 0.0;
  playing_ = true;
}

void Tween::Complete() {
  if (killed_ || complete_ || parent_) return;
  if (TargetGone()) {
    Abandon();
    return;
  }
  const uint64_t before = ++version_;
  delayLeft_ = 0.0;
  if (!started_) {
    Start(false);
    if (Interrupted(before) || complete_) return;
  }
  if (IsEndless()) {
    // Ends with the loop that is playing: with loop_ at 4 the count becomes 5, which gives
    // GoForward a finite total to clamp the infinite position to.
    loops_ = static_cast<int>(std::min<int64_t>(loop_ + 1, std::numeric_limits<int>::max()));
  }
  Goto(std::numeric_limits<double>::infinity(), false);
  if (!killed_ && complete_ && autoKill_) Kill(false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete && !parent_) {
    Complete();
    // Complete kills the tween itself when autoKill_ is set, so the kill hook must not fire again.
    if (killed_) return;
  }
  if (TargetGone()) {
    Abandon();
    return;
  }
  // Set before OnKilled and the hook, so that a Kill from inside either returns at once.
  killed_ = true;
  ++version_;
  OnKilled(false);
  FireHook(&Hooks::onKill);
}

void Tween::Abandon() {
  if (killed_) return;
  killed_ = true;
  ++version_;
  OnKilled(true);
}

// --- State -------------------------------------------------------------------

bool Tween::IsEndless() const {
  // A zero-length tween never counts as endless, because time could not carry it through its
  // loops; EffectiveLoops then gives it one.
  return loops_ == ENDLESS && LoopDuration() > 0.0;
}

int64_t Tween::EffectiveLoops() const {
  return loops_ == ENDLESS ? 1 : loops_;
}

double Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return position_;
  const double loopLength = LoopDuration();
  if (complete_) return loopLength;
  return position_ - static_cast<double>(loop_) * loopLength;
}

double Tween::Duration(bool includeLoops) const {
  const double loopLength = LoopDuration();
  if (!includeLoops) return loopLength;
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  return loopLength * static_cast<double>(EffectiveLoops());
}

// --- Playhead ----------------------------------------------------------------

double Tween::EasedProgress(int64_t loop, double progress) const {
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  const double directed = backwards ? 1.0 - progress : progress;
  if (customEase_) return hooks_->ease(static_cast<float>(directed));
  // Linear keeps double precision, so sequence callbacks sit exactly on time.
  if (ease_ == Ease::Linear) return std::clamp(directed, 0.0, 1.0);
  return EvaluateEase(ease_, static_cast<float>(directed));
}

void Tween::Fire(std::function<void()>& callback) {
  if (!callback) return;
  // Moved out while it runs, so that a callback that sets a new callback in
  // the same slot does not destroy itself mid-call.
  std::function<void()> running = std::move(callback);
  callback = nullptr;
  // While it runs the slot is empty, so the same hook cannot call itself through the tween.
  running();
  if (!callback) callback = std::move(running);
}

void Tween::FireHook(Hook hook) {
  if (hooks_) Fire((*hooks_).*hook);
}

bool Tween::Interrupted(uint64_t expectedVersion) {
  if (version_ != expectedVersion) return true;
  // A callback may have destroyed the target (DestroyImmediate): then
  // nothing of this tween may run any more.
  if (TargetGone()) {
    Abandon();
    return true;
  }
  return false;
}

void Tween::Start(bool silent) {
  // Set first, so that a Complete called from onStart moves the playhead instead of starting the
  // tween again.
  started_ = true;
  Prepare();
  if (!silent) FireHook(&Hooks::onStart);
}

void Tween::Advance(double seconds) {
  if (killed_ || !playing_ || complete_ || !(seconds > 0.0)) return;
  if (TargetGone()) {
    Abandon();
    return;
  }
  double step = seconds;
  if (delayLeft_ > 0.0) {
    if (step < delayLeft_) {
      delayLeft_ -= step;
      return;
    }
    // Time left over from the delay is played: 0.2 s of delay and a 0.3 s step move the playhead
    // 0.1 s.
    step -= delayLeft_;
    delayLeft_ = 0.0;
  }
  if (!started_) {
    const uint64_t before = version_;
    Start(false);
    // Pause does not raise version_, so a pause from onStart needs its own test.
    if (Interrupted(before) || !playing_) return;
  }
  Goto(position_ + step, false);
  if (!killed_ && complete_ && autoKill_) Kill(false);
}

void Tween::PlaceInSequence(double local, bool silent) {
  if (killed_) return;
  if (TargetGone()) {
    Abandon();
    return;
  }
  // `local` counts from the start of the child's slot, delay included: with 0.5 s of delay, 2.0
  // means position 1.5.
  const double position = local - delay_;
  if (position < 0.0) {
    // The sequence went back to before this tween: show its start values.
    if (started_) GoBack(0.0, silent);
    return;
  }
  if (!started_) {
    if (silent) return;  // jumps never start anything
    const uint64_t before = version_;
    Start(false);
    if (Interrupted(before)) return;
  }
  Goto(position, silent);
}

void Tween::Goto(double position, bool silent) {
  // Equal positions go forwards, so a step of zero still renders and a zero-length tween can
  // complete.
  if (position < position_) {
    GoBack(position, silent);
  } else {
    GoForward(position, silent);
  }
}

void Tween::RenderStep(int64_t loop, double progress, bool silent) {
  // Taken and cleared before Render, because a callback inside it may restart the tween and set a
  // new entry that must survive.
  std::optional<double> entry = pendingEntry_;
  pendingEntry_.reset();
  Render(loop, progress, entry, silent);
}

// With 1 s loops, going from 0.5 to 2.25 of 3 loops renders loops 0 and 1 at their ends, each
// followed by onStepComplete, then loop 2 at 0.25 and one onUpdate.
void Tween::GoForward(double position, bool silent) {
  if (complete_) return;
  const uint64_t now = ++version_;
  const double loopLength = LoopDuration();
  const bool endless = IsEndless();
  const int64_t loops = EffectiveLoops();
  const double total =
      endless ? std::numeric_limits<double>::infinity() : loopLength * static_cast<double>(loops);
  position_ = std::min(position, total);

  // A zero-length tween has a total of 0 and completes here, so the division below never meets a
  // zero length.
  const bool completes = !endless && position_ >= total;
  int64_t endLoop = loops - 1;
  double endProgress = 1.0;
  if (!completes) {
    const double loopsPlayed = position_ / loopLength;
    endLoop = static_cast<int64_t>(std::floor(loopsPlayed));
    endProgress = std::clamp(loopsPlayed - static_cast<double>(endLoop), 0.0, 1.0);
  }

  // Finish every loop the playhead passed.
  while (completes ? !complete_ : loop_ < endLoop) {
    RenderStep(loop_, 1.0, silent);
    if (Interrupted(now)) return;
    completedLoops_ = loop_ + 1;
    if (loop_ >= endLoop) {
      complete_ = true;
    } else {
      ++loop_;
      pendingEntry_ = 0.0;
    }
    if (!silent) {
      FireHook(&Hooks::onStepComplete);
      if (Interrupted(now)) return;
    }
  }
  if (!complete_) {
    RenderStep(loop_, endProgress, silent);
    if (Interrupted(now)) return;
  }
  if (silent) return;
  FireHook(&Hooks::onUpdate);
  if (Interrupted(now)) return;
  if (complete_) FireHook(&Hooks::onComplete);
}

// Passes the start of each later loop on the way back: from 2.25 to 0.5 with 1 s loops it renders
// loops 2 and 1 at 0, then loop 0 at 0.5, entered from its end.
void Tween::GoBack(double position, bool silent) {
  const uint64_t now = ++version_;
  const double loopLength = LoopDuration();
  position_ = std::max(position, 0.0);
  complete_ = false;

  int64_t startLoop = 0;
  double startProgress = 0.0;
  if (loopLength > 0.0) {
    const double loopsPlayed = position_ / loopLength;
    startLoop = static_cast<int64_t>(std::floor(loopsPlayed));
    // Position 3 of three 1 s loops would be loop 3, so it becomes loop 2 at progress 1.
    if (!IsEndless()) startLoop = std::min(startLoop, EffectiveLoops() - 1);
    startProgress = std::clamp(loopsPlayed - static_cast<double>(startLoop), 0.0, 1.0);
  }
  while (loop_ > startLoop) {
    RenderStep(loop_, 0.0, silent);
    if (Interrupted(now)) return;
    --loop_;
    pendingEntry_ = 1.0;
  }
  completedLoops_ = loop_;
  RenderStep(loop_, startProgress, silent);
  if (Interrupted(now)) return;
  // Back at the very start: the next pass comes in fresh.
  if (position_ <= 0.0) pendingEntry_ = 0.0;
  if (!silent) FireHook(&Hooks::onUpdate);
}

}  // namespace engine
