#pragma once
// The values a clip shows at one moment, one per (target path, property):
// what an animator layer samples, blends and finally writes to the objects.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatedProperty : uint8_t {
  LocalPosition,
  LocalEulerAngles,
  LocalScale,
  Alpha,
  Sprite,
  Active,
};

// Continuous properties blend; discrete ones (sprite, active) switch.
constexpr bool IsContinuous(AnimatedProperty p) {
  return p != AnimatedProperty::Sprite && p != AnimatedProperty::Active;
}

struct PoseValue {
  std::string_view path;  // points into the sampled clip's track
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  glm::vec3 vector{0.0f};  // transform channels; alpha is x
  bool active = true;
  const SpriteRef* sprite = nullptr;
};

class AnimationPose {
 public:
  void Clear() { values_.clear(); }
  bool empty() const { return values_.empty(); }
  std::span<const PoseValue> values() const { return values_; }

  // Adds the clip's values at `clipTime`, replacing values of the same
  // target and property already held (later layers override earlier ones).
  void AddClip(const AnimationClip& clip, float clipTime);
  void Set(const PoseValue& value);
  const PoseValue* Find(std::string_view path, AnimatedProperty property) const;

  // Moves each continuous value a fraction of the way from the value `from`
  // holds for it: weight 0 gives `from`, 1 keeps this pose. Values `from`
  // lacks, and discrete values, stay as they are.
  void BlendFrom(const AnimationPose& from, float weight);

 private:
  PoseValue* FindMutable(std::string_view path, AnimatedProperty property);

  std::vector<PoseValue> values_;
};

}  // namespace engine
