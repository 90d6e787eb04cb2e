/*
 * Keeps colour keys sorted by time as they are added and blends linearly between the two around a
 * requested time.
 */
#include "engine/particles/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) {
  for (const ColorKey& k : keys) AddKey(k);
}

ColorGradient ColorGradient::FadeOut(const glm::vec3& rgb) {
  return ColorGradient{{0.0f, glm::vec4(rgb, 1.0f)}, {1.0f, glm::vec4(rgb, 0.0f)}};
}

void ColorGradient::AddKey(const ColorKey& key) {
  // A key with an already used time goes after the existing one, so two keys at one time make a
  // hard colour step.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const ColorKey& k) { return t < k.time; });
  keys_.insert(at, key);
}

glm::vec4 ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return glm::vec4(1.0f);
  if (t <= keys_.front().time) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  // The end checks leave t strictly between the outer keys, so both neighbours exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](float v, const ColorKey& k) { return v < k.time; });
  const ColorKey& a = *(next - 1);
  const ColorKey& b = *next;
  return glm::mix(a.color, b.color, (t - a.time) / (b.time - a.time));
}

}  // namespace engine
