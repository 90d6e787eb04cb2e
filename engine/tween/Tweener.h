#pragma once
// A tween of one value (float, vec2, vec3 or vec4) from a start to an end.
//
// Tweener<T> does the value arithmetic: reading the start when the tween
// starts, relative ends, From, the loop types. A concrete tweener says how
// to read and write the value; AccessorTweener does it with two callables
// and is what tween::To makes. Kinds of motion that are not a straight line
// (jumps, shakes) override Shape().

#include <concepts>
#include <glm/glm.hpp>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>;

// Exactly `a` at 0 and exactly `b` at 1, so tweens land on their values.
template <TweenValue T>
T MixValues(const T& a, const T& b, float t) {
  return a * (1.0f - t) + b * t;
}

template <TweenValue T>
class Tweener : public Tween {
 public:
  void SetRelative(bool relative) override {
    if (HasStarted()) return;
    relative_ = relative;
    if (from_ && !TargetGone()) ApplyFrom();
  }

  void MakeFrom() override {
    if (HasStarted() || from_ || TargetGone()) return;
    from_ = true;
    fromBase_ = Read();
    ApplyFrom();
  }

  // Valid once the tween has started (or From was applied).
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  Tweener(const T& endValue, double duration) : given_(endValue) { SetLoopDuration(duration); }

  virtual T Read() = 0;
  virtual void Write(const T& value) = 0;
  // Lets a kind of tween choose how to get from start to end (e.g. which way
  // round a rotation goes); called once the start is known.
  virtual void AdjustRange(T& start, T& end) {
    (void)start;
    (void)end;
  }
  // The value at eased progress `e` of the first loop.
  virtual T Shape(float e) const { return MixValues(start_, end_, e); }

  void Prepare() override {
    if (!from_) {
      start_ = Read();
      end_ = relative_ ? start_ + given_ : given_;
    }
    AdjustRange(start_, end_);
  }

  void Render(int64_t loop, double progress, std::optional<double> entry, bool silent) override {
    (void)entry;
    (void)silent;
    T value = Shape(static_cast<float>(EasedProgress(loop, progress)));
    if (loopType() == LoopType::Incremental && loop > 0) {
      value += (end_ - start_) * static_cast<float>(loop);
    }
    Write(value);
  }

  bool relative_ = false;
  T start_{};
  T end_{};

 private:
  void ApplyFrom() {
    start_ = relative_ ? fromBase_ + given_ : given_;
    end_ = fromBase_;
    Write(start_);
  }

  T given_;
  bool from_ = false;
  T fromBase_{};  // the value when From was applied: where the tween ends
};

// Reads with `getter()` and writes with `setter(value)`. The callables are
// stored as they are (no std::function), so each frame costs one call of
// the setter.
template <TweenValue T, class Getter, class Setter>
class AccessorTweener final : public Tweener<T> {
 public:
  AccessorTweener(Getter getter, Setter setter, const T& endValue, double duration)
      : Tweener<T>(endValue, duration), getter_(std::move(getter)), setter_(std::move(setter)) {}

 protected:
  T Read() override { return static_cast<T>(getter_()); }
  void Write(const T& value) override { setter_(value); }

 private:
  Getter getter_;
  Setter setter_;
};

}  // namespace engine
