/*
 * Builds up a clip's timed data, track by track, and maps elapsed state time to a time within the
 * clip. Sprite keys, active keys and events are kept in time order as they are added, and the
 * search for the last key relies on that order. The length is stored separately, so adding keys
 * never changes it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys sharing a time keep the order the caller gave them.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

void AnimationClip::setLength(float seconds) {
  length_ = std::max(0.0f, seconds);
}

void AnimationClip::AddTransformTrack(std::string path, TransformChannel channel,
                                      std::span<const Vec3Key> keys) {
  transformTracks_.push_back(MakeTransformTrack(std::move(path), channel, keys));
}

void AnimationClip::AddAlphaTrack(std::string path, AnimationCurve curve) {
  alphaTracks_.push_back(AlphaTrack{std::move(path), std::move(curve)});
}

void AnimationClip::AddSpriteTrack(std::string path, std::vector<SpriteKey> keys) {
  SortByTime(keys);
  spriteTracks_.push_back(SpriteTrack{std::move(path), std::move(keys)});
}

void AnimationClip::AddActiveTrack(std::string path, std::vector<ActiveKey> keys) {
  SortByTime(keys);
  activeTracks_.push_back(ActiveTrack{std::move(path), std::move(keys)});
}

void AnimationClip::AddEvent(float time, std::string eventName) {
  // Finds the first later event, so one added at an already used time lands after those already
  // there.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, AnimationEvent{time, std::move(eventName)});
}

float AnimationClip::LastKeyTime() const {
  float last = 0.0f;
  for (const auto& t : transformTracks_) last = std::max(last, t.endTime());
  for (const auto& t : alphaTracks_) last = std::max(last, t.curve.endTime());
  for (const auto& t : spriteTracks_) {
    // The keys are sorted, so the last one is the latest; an empty track has no back() to read.
    if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
  }
  for (const auto& t : activeTracks_) {
    if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
  }
  if (!events_.empty()) last = std::max(last, events_.back().time);
  return last;
}

float AnimationClip::ClipTime(double stateSeconds) const {
  // Also keeps a zero length away from fmod, which would return NaN.
  if (stateSeconds <= 0.0 || length_ <= 0.0f) return 0.0f;
  if (!loop_) return static_cast<float>(std::min(stateSeconds, static_cast<double>(length_)));
  // With length 2, 5 seconds gives 1, and exactly 4 gives 0, not 2.
  return static_cast<float>(std::fmod(stateSeconds, static_cast<double>(length_)));
}

}  // namespace engine
