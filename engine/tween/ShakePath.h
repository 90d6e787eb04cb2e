#pragma once
// The random path of a shake: offsets it swings through, evenly spaced in
// time, from zero back to zero. Made once when the shake is created, from the
// runtime's seeded random source, so a seed replays the same shake.

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Random;

struct ShakeSettings {
  float duration = 1.0f;
  glm::vec3 strength{1.0f};  // largest offset on each axis
  int vibrato = 10;          // swings per second
  // How far (degrees, 0 to 180) each swing may turn away from heading
  // straight back the way the last one came; 0 shakes along one line.
  float randomness = 90.0f;
  bool fadeOut = true;  // swings shrink towards the end
};

// Offsets for a shake, the first and last exactly zero. Axes whose strength
// is zero stay zero.
std::vector<glm::vec3> MakeShakePath(Random& random, const ShakeSettings& settings);

// The offset at `progress` (0 to 1, clamped) along the path, linear between
// the swings.
glm::vec3 SampleShakePath(const std::vector<glm::vec3>& path, float progress);

}  // namespace engine
