#pragma once
// A curve through keyframes, each with a value and the slopes on either side
// of it, evaluated piecewise as cubic Hermite segments. Used as a custom tween
// ease (a curve from (0, 0) to (1, 1)) and by animation clips for any
// animated property.
//
//   AnimationCurve overshoot{{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}};
//   tween::Move(t, target, 0.4f).SetEase(overshoot);
//
// Before the first key the curve holds the first value and after the last key
// it holds the last one. A non-finite tangent (an infinite slope) makes the
// segment it touches a step that holds the left key's value.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and stops smoothly, like a smoothstep.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  float operator()(float time) const { return Evaluate(time); }

  // Inserts a key in time order and returns its index. A key at the time of
  // an existing key replaces it.
  int AddKey(const Keyframe& key);
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }

  // Time of the first and last keys (0 for an empty curve).
  float startTime() const;
  float endTime() const;

 private:
  void SortKeys();

  std::vector<Keyframe> keys_;  // ascending by time, no two at the same time
};

}  // namespace engine
