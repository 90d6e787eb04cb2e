#pragma once
// Colour over a particle's life: a few colour keys at normalised times (0 at
// birth, 1 at death), blended linearly. Without keys it is opaque white, so
// it leaves the start colour as it is.

#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

namespace engine {

struct ColorKey {
  float time = 0.0f;  // 0..1
  glm::vec4 color{1.0f};
};

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(std::initializer_list<ColorKey> keys);

  // Opaque at birth, fully transparent at death, in one colour.
  static ColorGradient FadeOut(const glm::vec3& rgb = glm::vec3(1.0f));

  void AddKey(const ColorKey& key);
  const std::vector<ColorKey>& keys() const { return keys_; }
  glm::vec4 Evaluate(float t) const;

 private:
  std::vector<ColorKey> keys_;  // ascending by time
};

}  // namespace engine
