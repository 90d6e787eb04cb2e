/*
 * Keeps keyframes sorted by time with no two at the same time, and evaluates the curve between
 * them. The constructors establish that order through SortKeys, and AddKey and RemoveKey preserve
 * it. Evaluate depends on it for its binary search and for dividing by the time between
 * neighbouring keys.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) {
  SortKeys();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  SortKeys();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With equal times the slope is 0 instead of a division by zero, and SortKeys then keeps only
  // the second key, so the curve is constant at v1.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

void AnimationCurve::SortKeys() {
  // The sort must be stable: keys at one time stay in the order given, which lets the loop below
  // keep the last.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Of several keys at one time the last given wins, as with AddKey.
  std::vector<Keyframe> unique;
  unique.reserve(keys_.size());
  for (const Keyframe& k : keys_) {
    if (!unique.empty() && unique.back().time == k.time) {
      unique.back() = k;
    } else {
      unique.push_back(k);
    }
  }
  keys_ = std::move(unique);
}

float AnimationCurve::Evaluate(float time) const {
  // A single key is fully handled by these returns. For a finite time between the ends, the search
  // below finds a key on either side.
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The first key after `time`; the segment is [next - 1, next].
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

  // Greater than zero because neighbouring keys never share a time. EaseInOut(0, 0, 1, 1) at 0.25
  // gives s = 0.25 and h01 = 0.15625, which is the result since the other terms are 0.
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite basis: values weighted by h00/h01, slopes (scaled to the segment
  // length) by h10/h11.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
    return static_cast<int>(at - keys_.begin());
  }
  // Taken before the insertion, which may reallocate and invalidate the iterator.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

// An index outside the curve is ignored.
void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::startTime() const {
  return keys_.empty() ? 0.0f : keys_.front().time;
}

float AnimationCurve::endTime() const {
  return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace engine
