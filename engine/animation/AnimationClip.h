#pragma once
// An animation as data: a name, a length in seconds, whether it loops, the
// tracks it drives (see AnimationTrack.h) and named events at times.
//
// A clip is built in code or read from JSON by FromJson, which the content
// pipeline calls:
//
//   {
//     "name": "Pick", "length": 0.5, "loop": false,
//     "tracks": [
//       {"path": "Hand/Finger", "property": "position",
//        "keys": [{"time": 0, "value": [0, 0, 0]},
//                 {"time": 0.5, "value": [0, 1, 0], "interpolation": "smooth"}]},
//       {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 1}]},
//       {"path": "Icon", "property": "sprite", "keys": [{"time": 0, "sprite": "star_on"}]},
//       {"path": "Glow", "property": "active", "keys": [{"time": 0.2, "value": false}]}
//     ],
//     "events": [{"time": 0.25, "name": "Pick"}]
//   }
//
// Properties: "position", "rotation" (local Euler degrees), "scale" (a number
// or three), "alpha", "sprite", "active". Interpolation: "linear" (default),
// "smooth" (optional "inTangent" / "outTangent"), "constant". "length"
// defaults to the time of the last key or event; "loop" to false. Unknown
// fields are errors, so a misspelt field never goes unnoticed.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace engine {

struct AnimationEvent {
  float time = 0.0f;
  std::string name;
};

struct ClipLoadResult;

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float length = 0.0f, bool loop = false);

  static ClipLoadResult FromJson(const nlohmann::json& data, std::string_view sourceName);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  void setLength(float seconds);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // --- Building ---------------------------------------------------------------
  void AddTransformTrack(TransformTrack track) { transformTracks_.push_back(std::move(track)); }
  void AddTransformTrack(std::string path, TransformChannel channel, std::span<const Vec3Key> keys);
  void AddPositionTrack(std::string path, std::span<const Vec3Key> keys) {
    AddTransformTrack(std::move(path), TransformChannel::LocalPosition, keys);
  }
  void AddRotationTrack(std::string path, std::span<const Vec3Key> keys) {
    AddTransformTrack(std::move(path), TransformChannel::LocalEulerAngles, keys);
  }
  void AddScaleTrack(std::string path, std::span<const Vec3Key> keys) {
    AddTransformTrack(std::move(path), TransformChannel::LocalScale, keys);
  }
  void AddAlphaTrack(std::string path, AnimationCurve curve);
  void AddAlphaTrack(std::string path, std::vector<FloatKey> keys) {
    AddAlphaTrack(std::move(path), MakeCurve(std::move(keys)));
  }
  void AddSpriteTrack(std::string path, std::vector<SpriteKey> keys);
  void AddActiveTrack(std::string path, std::vector<ActiveKey> keys);
  // Events are kept in time order; events at one time keep the order given.
  void AddEvent(float time, std::string eventName);

  // --- Reading ----------------------------------------------------------------
  const std::vector<TransformTrack>& transformTracks() const { return transformTracks_; }
  const std::vector<AlphaTrack>& alphaTracks() const { return alphaTracks_; }
  const std::vector<SpriteTrack>& spriteTracks() const { return spriteTracks_; }
  const std::vector<ActiveTrack>& activeTracks() const { return activeTracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // The time of the last key or event (0 for an empty clip).
  float LastKeyTime() const;

  // Clip time shown after `stateSeconds` of playing: wraps for a looping
  // clip, holds at the end for one that does not.
  float ClipTime(double stateSeconds) const;

  // Calls onEvent(event) for each event the playhead passes moving from
  // `fromSeconds` to `toSeconds` of playing (toSeconds >= fromSeconds), in
  // the order they are passed: once per loop for a looping clip, whatever the
  // size of the step. Events exactly at `toSeconds` are passed; events
  // exactly at `fromSeconds` only with includeFrom (the first step of a
  // state, so an event at time 0 fires once). Stops early when onEvent
  // returns false.
  template <class Fn>
  void ForEachEventPassed(double fromSeconds, double toSeconds, bool includeFrom,
                          Fn&& onEvent) const;

 private:
  std::string name_;
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<TransformTrack> transformTracks_;
  std::vector<AlphaTrack> alphaTracks_;
  std::vector<SpriteTrack> spriteTracks_;
  std::vector<ActiveTrack> activeTracks_;
  std::vector<AnimationEvent> events_;
};

// The clip, or a message naming the source and the field that is wrong.
struct ClipLoadResult {
  std::optional<AnimationClip> clip;
  std::string error;

  explicit operator bool() const { return clip.has_value(); }
};

template <class Fn>
void AnimationClip::ForEachEventPassed(double fromSeconds, double toSeconds, bool includeFrom,
                                       Fn&& onEvent) const {
  if (events_.empty() || toSeconds < fromSeconds) return;
  const auto passed = [&](double at) {
    return (at > fromSeconds || (includeFrom && at == fromSeconds)) && at <= toSeconds;
  };
  if (!loop_ || length_ <= 0.0f) {
    for (const AnimationEvent& e : events_) {
      if (passed(e.time) && !onEvent(e)) return;
    }
    return;
  }
  const double length = length_;
  const auto firstLoop = static_cast<long long>(fromSeconds / length);
  const auto lastLoop = static_cast<long long>(toSeconds / length);
  for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
    const double loopStart = static_cast<double>(loop) * length;
    for (const AnimationEvent& e : events_) {
      if (passed(loopStart + e.time) && !onEvent(e)) return;
    }
  }
}

}  // namespace engine
