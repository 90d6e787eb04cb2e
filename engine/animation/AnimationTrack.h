#pragma once
// The animated channels of a clip. Every track names its target by a path
// relative to the animator's object ("" is the object itself, "Hand/Finger"
// a descendant) and holds keys over clip time in seconds.
//
// Continuous tracks (position, rotation, scale, alpha) are kept as curves; the
// way a segment bends is chosen by the key on its left:
//   Linear   - a straight line to the next key,
//   Smooth   - a cubic Hermite segment; tangents not given are made from the
//              neighbouring keys (flat at the first and last key, so a motion
//              eases in and out),
//   Constant - holds the key's value until the next key.
// Discrete tracks (sprite, active flag) hold each key's value until the next.
// Before the first key every track holds the first key's value.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace engine {

class Sprite;

enum class KeyInterpolation { Linear, Smooth, Constant };

struct FloatKey {
  float time = 0.0f;
  float value = 0.0f;
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::optional<float> inTangent = std::nullopt;   // Smooth only: slope arriving at the key
  std::optional<float> outTangent = std::nullopt;  // Smooth only: slope leaving the key
};

struct Vec3Key {
  float time = 0.0f;
  glm::vec3 value{0.0f};
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::optional<glm::vec3> inTangent = std::nullopt;
  std::optional<glm::vec3> outTangent = std::nullopt;
};

// Builds the curve through the keys (sorted by time here).
AnimationCurve MakeCurve(std::vector<FloatKey> keys);

// What a transform track drives. Rotation is local Euler degrees, so turns of
// more than 360 degrees play out in full.
enum class TransformChannel { LocalPosition, LocalEulerAngles, LocalScale };

struct TransformTrack {
  std::string path;
  TransformChannel channel = TransformChannel::LocalPosition;
  std::array<AnimationCurve, 3> curves;  // x, y, z

  glm::vec3 Sample(float clipTime) const;
  float endTime() const;
};
TransformTrack MakeTransformTrack(std::string path, TransformChannel channel,
                                  std::span<const Vec3Key> keys);

// Drives the alpha of whatever shows the target (see PropertyBinders.h).
struct AlphaTrack {
  std::string path;
  AnimationCurve curve;

  float Sample(float clipTime) const { return curve.Evaluate(clipTime); }
};

// A sprite for a sprite-swap key: either the sprite itself or the name that
// the animator's sprite resolver turns into one (clips loaded from data carry
// names only).
struct SpriteRef {
  std::string name;
  std::shared_ptr<Sprite> sprite;
};

struct SpriteKey {
  float time = 0.0f;
  SpriteRef sprite;
};

struct SpriteTrack {
  std::string path;
  std::vector<SpriteKey> keys;  // ascending by time

  // Null only for a track without keys.
  const SpriteRef* Sample(float clipTime) const;
};

struct ActiveKey {
  float time = 0.0f;
  bool active = true;
};

struct ActiveTrack {
  std::string path;
  std::vector<ActiveKey> keys;  // ascending by time

  bool Sample(float clipTime) const;
};

}  // namespace engine
