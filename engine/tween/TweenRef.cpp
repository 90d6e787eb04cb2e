/*
 * Forwards calls on a handle to the tween behind it. A method first locks the weak pointer, and
 * that lock keeps the tween alive until the call returns, even if a callback kills it on the way.
 * Once the tween has been freed the lock comes back null: setters and controls then do nothing,
 * and queries return false or 0. Option setters return a copy of the handle in its own type, so a
 * chain begun on a SequenceRef can still go on to Append or Join.
 */
#include "engine/tween/TweenRef.h"

#include <limits>

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace engine {

template <class Self>
const Self& TweenControls<Self>::self() const {
  // Valid only while each handle type derives from TweenControls of itself, as TweenRef and
  // SequenceRef do.
  return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
  // TweenManager::Add applies the default ease before it returns the handle, so an ease set here
  // always comes after it.
  if (auto t = tween_.lock()) t->SetEase(ease);
  return self();
}

template <class Self>
Self TweenControls<Self>::SetEase(EaseFunction ease) const {
  if (auto t = tween_.lock()) t->SetEase(std::move(ease));
  return self();
}

template <class Self>
Self TweenControls<Self>::SetEase(const AnimationCurve& curve) const {
  // The lambda holds its own copy of the curve, so the caller's curve may change or be destroyed
  // while the tween runs.
  if (auto t = tween_.lock()) t->SetEase(EaseFunction([curve](float x) { return curve(x); }));
  return self();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
  if (auto t = tween_.lock()) t->SetDelay(seconds);
  return self();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int count, LoopType type) const {
  if (auto t = tween_.lock()) t->SetLoops(count, type);
  return self();
}

template <class Self>
Self TweenControls<Self>::SetRelative(bool relative) const {
  if (auto t = tween_.lock()) t->SetRelative(relative);
  return self();
}

template <class Self>
Self TweenControls<Self>::From() const {
  // On a value tween this writes at once, not at the next update. With a current value of 5 and a
  // given value of 2, the value jumps to 2 and later plays back to 5; a SetRelative(true) after it
  // moves the start to 5 + 2 = 7. Both are ignored once the tween has started.
  if (auto t = tween_.lock()) t->MakeFrom();
  return self();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool unscaled) const {
  if (auto t = tween_.lock()) t->SetUnscaled(unscaled);
  return self();
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
  if (auto t = tween_.lock()) t->SetAutoKill(autoKill);
  return self();
}

template <class Self>
Self TweenControls<Self>::SetTarget(const Tracked& target) const {
  if (auto t = tween_.lock()) t->SetTarget(target);
  return self();
}

template <class Self>
Self TweenControls<Self>::OnStart(std::function<void()> callback) const {
  if (auto t = tween_.lock()) t->OnStart(std::move(callback));
  return self();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(std::function<void()> callback) const {
  if (auto t = tween_.lock()) t->OnUpdate(std::move(callback));
  return self();
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(std::function<void()> callback) const {
  if (auto t = tween_.lock()) t->OnStepComplete(std::move(callback));
  return self();
}

template <class Self>
Self TweenControls<Self>::OnComplete(std::function<void()> callback) const {
  if (auto t = tween_.lock()) t->OnComplete(std::move(callback));
  return self();
}

template <class Self>
Self TweenControls<Self>::OnKill(std::function<void()> callback) const {
  if (auto t = tween_.lock()) t->OnKill(std::move(callback));
  return self();
}

template <class Self>
void TweenControls<Self>::Play() const {
  if (auto t = tween_.lock()) t->Play();
}

template <class Self>
void TweenControls<Self>::Pause() const {
  if (auto t = tween_.lock()) t->Pause();
}

template <class Self>
void TweenControls<Self>::Restart(bool includeDelay) const {
  if (auto t = tween_.lock()) t->Restart(includeDelay);
}

template <class Self>
void TweenControls<Self>::Complete() const {
  if (auto t = tween_.lock()) t->Complete();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
  if (auto t = tween_.lock()) t->Kill(complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  auto t = tween_.lock();
  // Both tests are needed: a killed tween can still be locked until the manager sweeps its list or
  // while someone else holds it.
  return t && t->IsActive();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  auto t = tween_.lock();
  return t && t->IsPlaying();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
  auto t = tween_.lock();
  return t && t->IsComplete();
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
  auto t = tween_.lock();
  return t ? static_cast<float>(t->Elapsed(includeLoops)) : 0.0f;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  auto t = tween_.lock();
  // The infinite duration of an endless tween stays infinite as a float.
  return t ? static_cast<float>(t->Duration(includeLoops)) : 0.0f;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
  auto t = tween_.lock();
  if (!t) return 0;
  // Caps the 64-bit count, so 3000000000 loops read as 2147483647. The explicit int64_t is needed
  // because the two arguments differ in type.
  return static_cast<int>(std::min<int64_t>(t->CompletedLoops(), std::numeric_limits<int>::max()));
}

// The member bodies are visible only in this file, so a further handle type needs its own line
// here or its calls won't link.
template class TweenControls<TweenRef>;
template class TweenControls<SequenceRef>;

// --- SequenceRef -------------------------------------------------------------

SequenceRef::SequenceRef(const std::shared_ptr<Sequence>& sequence)
    : TweenControls(std::weak_ptr<Tween>(sequence)) {}

// Null when the sequence is gone, since casting a null pointer gives null.
std::shared_ptr<Sequence> SequenceRef::LockSequence() const {
  // Only ever made from a Sequence, so the cast is exact.
  return std::static_pointer_cast<Sequence>(tween_.lock());
}

SequenceRef SequenceRef::Append(const TweenRef& tween) const {
  // Lock passes shared ownership, which matters because the manager drops a tween from its list
  // once it has a parent. An empty or expired handle arrives as null.
  if (auto s = LockSequence()) s->Append(tween.Lock());
  return *this;
}

SequenceRef SequenceRef::Join(const TweenRef& tween) const {
  if (auto s = LockSequence()) s->Join(tween.Lock());
  return *this;
}

SequenceRef SequenceRef::Insert(float atSeconds, const TweenRef& tween) const {
  if (auto s = LockSequence()) s->Insert(atSeconds, tween.Lock());
  return *this;
}

SequenceRef SequenceRef::Prepend(const TweenRef& tween) const {
  if (auto s = LockSequence()) s->Prepend(tween.Lock());
  return *this;
}

SequenceRef SequenceRef::AppendInterval(float seconds) const {
  if (auto s = LockSequence()) s->AppendInterval(seconds);
  return *this;
}

SequenceRef SequenceRef::PrependInterval(float seconds) const {
  if (auto s = LockSequence()) s->PrependInterval(seconds);
  return *this;
}

// If the sequence is gone, the callback is destroyed uncalled, along with its captures.
SequenceRef SequenceRef::AppendCallback(std::function<void()> callback) const {
  if (auto s = LockSequence()) s->AppendCallback(std::move(callback));
  return *this;
}

SequenceRef SequenceRef::InsertCallback(float atSeconds, std::function<void()> callback) const {
  if (auto s = LockSequence()) s->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
