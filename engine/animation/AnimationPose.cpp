/*
 * Samples clips into a flat list of values and blends that list with another. AddClip turns each
 * track into a PoseValue and hands it to Set, which keeps one entry per path and property. Paths
 * and sprite pointers refer to the clip, so the clip must outlive the pose.
 */
#include "engine/animation/AnimationPose.h"

#include <algorithm>

namespace engine {
namespace {

AnimatedProperty ToProperty(TransformChannel channel) {
  switch (channel) {
    case TransformChannel::LocalPosition:
      return AnimatedProperty::LocalPosition;
    case TransformChannel::LocalEulerAngles:
      return AnimatedProperty::LocalEulerAngles;
    case TransformChannel::LocalScale:
      return AnimatedProperty::LocalScale;
  }
  return AnimatedProperty::LocalPosition;
}

// The lambda holds only a view of the path, so it must be used while the caller's string lives.
auto SameTarget(std::string_view path, AnimatedProperty property) {
  return [path, property](const PoseValue& v) { return v.property == property && v.path == path; };
}

}  // namespace

void AnimationPose::AddClip(const AnimationClip& clip, float clipTime) {
  for (const TransformTrack& t : clip.transformTracks()) {
    PoseValue v;
    v.path = t.path;
    v.property = ToProperty(t.channel);
    v.vector = t.Sample(clipTime);
    Set(v);
  }
  for (const AlphaTrack& t : clip.alphaTracks()) {
    PoseValue v;
    v.path = t.path;
    v.property = AnimatedProperty::Alpha;
    v.vector.x = t.Sample(clipTime);
    Set(v);
  }
  for (const SpriteTrack& t : clip.spriteTracks()) {
    PoseValue v;
    v.path = t.path;
    v.property = AnimatedProperty::Sprite;
    v.sprite = t.Sample(clipTime);
    // A track without keys yields null and must not replace a sprite from an earlier layer.
    if (v.sprite) Set(v);
  }
  for (const ActiveTrack& t : clip.activeTracks()) {
    // Sample answers true for an empty track, which would wrongly activate the target.
    if (t.keys.empty()) continue;
    PoseValue v;
    v.path = t.path;
    v.property = AnimatedProperty::Active;
    v.active = t.Sample(clipTime);
    Set(v);
  }
}

// A replaced value keeps its place in the list, so the order of first insertion is the order of
// writing.
void AnimationPose::Set(const PoseValue& value) {
  if (PoseValue* existing = FindMutable(value.path, value.property)) {
    *existing = value;
  } else {
    values_.push_back(value);
  }
}

const PoseValue* AnimationPose::Find(std::string_view path, AnimatedProperty property) const {
  const auto it = std::find_if(values_.begin(), values_.end(), SameTarget(path, property));
  return it == values_.end() ? nullptr : &*it;
}

PoseValue* AnimationPose::FindMutable(std::string_view path, AnimatedProperty property) {
  const auto it = std::find_if(values_.begin(), values_.end(), SameTarget(path, property));
  return it == values_.end() ? nullptr : &*it;
}

void AnimationPose::BlendFrom(const AnimationPose& from, float weight) {
  const float w = std::clamp(weight, 0.0f, 1.0f);
  for (PoseValue& v : values_) {
    if (!IsContinuous(v.property)) continue;
    if (const PoseValue* start = from.Find(v.path, v.property)) {
      // Angles mix as plain numbers: halfway from 350 to 10 is 180, not 0.
      v.vector = glm::mix(start->vector, v.vector, w);
    }
  }
}

}  // namespace engine
