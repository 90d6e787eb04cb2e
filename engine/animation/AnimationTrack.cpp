/*
 * Turns keys into sampled tracks. Continuous keys pass through MakeCurve, which sorts them, drops
 * duplicate times and works out the slopes; vector keys are first split into one curve per axis.
 * Sprite and active tracks skip curves and look up the key in force, so they depend on their keys
 * being in ascending order.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Catmull-Rom style slope through the neighbours; flat at the ends.
float AutoTangent(const std::vector<FloatKey>& keys, size_t i) {
  // For neighbours (0, 0) and (2, 4) the slope is 2. Times must be distinct, or the division below
  // would be by zero.
  if (i == 0 || i + 1 >= keys.size()) return 0.0f;
  const FloatKey& before = keys[i - 1];
  const FloatKey& after = keys[i + 1];
  return (after.value - before.value) / (after.time - before.time);
}

// The stable sort keeps keys of equal time in the order given, so overwriting the back leaves the
// last one. Distinct times are what the slope divisions rely on.
template <class Key>
void SortAndDropDuplicates(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  // Of several keys at one time the last given wins, as in AnimationCurve.
  std::vector<Key> unique;
  unique.reserve(keys.size());
  for (Key& k : keys) {
    if (!unique.empty() && unique.back().time == k.time) {
      unique.back() = std::move(k);
    } else {
      unique.push_back(std::move(k));
    }
  }
  keys = std::move(unique);
}

// Needs a non-empty list, which both callers check first. With keys at 0 and 0.5, time 0.5 gives
// the second key and 0.4 the first.
template <class Key>
auto LastKeyAtOrBefore(const std::vector<Key>& keys, float clipTime) {
  // Before the first key the first key's value holds.
  auto after = std::upper_bound(keys.begin(), keys.end(), clipTime,
                                [](float t, const Key& k) { return t < k.time; });
  return after == keys.begin() ? after : after - 1;
}

}  // namespace

AnimationCurve MakeCurve(std::vector<FloatKey> keys) {
  SortAndDropDuplicates(keys);
  std::vector<Keyframe> frames(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    frames[i].time = keys[i].time;
    frames[i].value = keys[i].value;
  }
  // Each segment is shaped by the key on its left; it sets that key's leaving
  // slope and the next key's arriving slope.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const FloatKey& a = keys[i];
    const FloatKey& b = keys[i + 1];
    switch (a.interpolation) {
      case KeyInterpolation::Linear: {
        const float slope = (b.value - a.value) / (b.time - a.time);
        frames[i].outTangent = slope;
        frames[i + 1].inTangent = slope;
        break;
      }
      case KeyInterpolation::Smooth:
        frames[i].outTangent = a.outTangent.value_or(AutoTangent(keys, i));
        // When the segment ends at the last key, AutoTangent gives 0 and the motion eases out.
        frames[i + 1].inTangent = b.inTangent.value_or(AutoTangent(keys, i + 1));
        break;
      case KeyInterpolation::Constant:
        // An infinite slope stands for a jump: the value holds, then switches at the next key.
        frames[i].outTangent = std::numeric_limits<float>::infinity();
        frames[i + 1].inTangent = 0.0f;
        break;
    }
  }
  return AnimationCurve(std::move(frames));
}

glm::vec3 TransformTrack::Sample(float clipTime) const {
  return {curves[0].Evaluate(clipTime), curves[1].Evaluate(clipTime), curves[2].Evaluate(clipTime)};
}

float TransformTrack::endTime() const {
  return std::max({curves[0].endTime(), curves[1].endTime(), curves[2].endTime()});
}

TransformTrack MakeTransformTrack(std::string path, TransformChannel channel,
                                  std::span<const Vec3Key> keys) {
  TransformTrack track;
  track.path = std::move(path);
  track.channel = channel;
  // Each axis gets the same key times and interpolation, so the three curves have matching
  // segments.
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<FloatKey> axisKeys;
    axisKeys.reserve(keys.size());
    for (const Vec3Key& k : keys) {
      FloatKey f{k.time, k.value[axis], k.interpolation, std::nullopt, std::nullopt};
      if (k.inTangent) f.inTangent = (*k.inTangent)[axis];
      if (k.outTangent) f.outTangent = (*k.outTangent)[axis];
      axisKeys.push_back(f);
    }
    track.curves[axis] = MakeCurve(std::move(axisKeys));
  }
  return track;
}

const SpriteRef* SpriteTrack::Sample(float clipTime) const {
  if (keys.empty()) return nullptr;
  return &LastKeyAtOrBefore(keys, clipTime)->sprite;
}

bool ActiveTrack::Sample(float clipTime) const {
  if (keys.empty()) return true;
  return LastKeyAtOrBefore(keys, clipTime)->active;
}

}  // namespace engine
