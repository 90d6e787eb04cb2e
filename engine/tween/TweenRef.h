#pragma once
// What game code holds on to: a small copyable handle to a tween or a
// sequence. It does not keep the tween alive; once the tween is killed and
// gone every call is a no-op and the queries read as inactive.
//
//   TweenRef bob = tween::MoveY(t, 2.0f, 0.5f)
//                      .SetEase(Ease::InOutSine)
//                      .SetLoops(-1, LoopType::Yoyo)
//                      .OnStepComplete([] { ... });
//   ...
//   bob.Kill();
//
// The fluent setters return the handle again, so options chain; see Tween.h
// for what each one means.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class AnimationCurve;
class Sequence;

// The options and controls shared by TweenRef and SequenceRef; each setter
// returns the handle type it was called on.
template <class Self>
class TweenControls {
 public:
  // --- Options ---------------------------------------------------------------
  Self SetEase(Ease ease) const;
  Self SetEase(EaseFunction ease) const;
  Self SetEase(const AnimationCurve& curve) const;
  Self SetDelay(float seconds) const;
  Self SetLoops(int count, LoopType type = LoopType::Restart) const;
  Self SetRelative(bool relative = true) const;
  Self From() const;
  Self SetUpdate(bool unscaled = true) const;
  Self SetAutoKill(bool autoKill = true) const;
  Self SetTarget(const Tracked& target) const;
  Self OnStart(std::function<void()> callback) const;
  Self OnUpdate(std::function<void()> callback) const;
  Self OnStepComplete(std::function<void()> callback) const;
  Self OnComplete(std::function<void()> callback) const;
  Self OnKill(std::function<void()> callback) const;

  // --- Control ---------------------------------------------------------------
  void Play() const;
  void Pause() const;
  void Restart(bool includeDelay = true) const;
  void Complete() const;
  void Kill(bool complete = false) const;

  // --- State (false / 0 once the tween is gone) -----------------------------
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;

  // The tween itself, for engine code that needs more than the handle offers.
  std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  std::weak_ptr<Tween> tween_;

 private:
  const Self& self() const;
};

class TweenRef : public TweenControls<TweenRef> {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<Tween> tween) : TweenControls(std::move(tween)) {}
};

class SequenceRef : public TweenControls<SequenceRef> {
 public:
  SequenceRef() = default;
  explicit SequenceRef(const std::shared_ptr<Sequence>& sequence);

  // A sequence can go wherever a tween can (e.g. into another sequence).
  operator TweenRef() const { return TweenRef(tween_); }

  // See Sequence.h. Refused additions are logged and ignored.
  SequenceRef Append(const TweenRef& tween) const;
  SequenceRef Join(const TweenRef& tween) const;
  SequenceRef Insert(float atSeconds, const TweenRef& tween) const;
  SequenceRef Prepend(const TweenRef& tween) const;
  SequenceRef AppendInterval(float seconds) const;
  SequenceRef PrependInterval(float seconds) const;
  SequenceRef AppendCallback(std::function<void()> callback) const;
  SequenceRef InsertCallback(float atSeconds, std::function<void()> callback) const;

 private:
  std::shared_ptr<Sequence> LockSequence() const;
};

}  // namespace engine
