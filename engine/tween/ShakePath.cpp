/*
 * Turns shake settings into a list of offsets once, then reads positions from it without further
 * random draws. Each heading is derived from the one before, so the order of the draws is part of
 * the result: an added or moved draw changes what a seed replays. Sampling needs only the list,
 * not the settings.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr int MAX_SWINGS = 4096;
constexpr float TINY = 1e-6f;

// A uniformly random direction, by rejection from the unit cube.
glm::vec3 RandomDirection(Random& random) {
  for (int attempt = 0; attempt < 32; ++attempt) {
    const glm::vec3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                      random.Range(-1.0f, 1.0f));
    const float lengthSquared = glm::dot(v, v);
    // Points outside the unit sphere are refused because the cube's corners would favour the
    // diagonals.
    if (lengthSquared > 1e-4f && lengthSquared <= 1.0f) return v / std::sqrt(lengthSquared);
  }
  return {0.0f, 0.0f, 1.0f};
}

// Keeps only the axes that shake; zero when none of them is left.
glm::vec3 OnShakingAxes(const glm::vec3& v, const glm::vec3& mask) {
  const glm::vec3 kept = v * mask;
  const float length = glm::length(kept);
  return length > TINY ? kept / length : glm::vec3(0.0f);
}

// `v` turned by `degrees` about a random axis at right angles to it.
glm::vec3 TurnRandomly(const glm::vec3& v, float degrees, Random& random) {
  glm::vec3 axis = glm::cross(v, RandomDirection(random));
  // The cross product vanishes when the drawn direction is parallel to `v`; a nonzero `v` cannot
  // be parallel to both x and y.
  if (glm::length(axis) < TINY) axis = glm::cross(v, glm::vec3(1.0f, 0.0f, 0.0f));
  if (glm::length(axis) < TINY) axis = glm::cross(v, glm::vec3(0.0f, 1.0f, 0.0f));
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * v;
}

}  // namespace

std::vector<glm::vec3> MakeShakePath(Random& random, const ShakeSettings& settings) {
  const int vibrato = std::max(settings.vibrato, 1);
  // Vibrato 10 for 0.5 s gives 5 swings, so 6 points; the minimum of 2 leaves one offset between
  // the zeros.
  const int swings =
      std::clamp(static_cast<int>(std::lround(static_cast<double>(vibrato) * settings.duration)), 2,
                 MAX_SWINGS);
  const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
  const glm::vec3 mask(settings.strength.x != 0.0f ? 1.0f : 0.0f,
                       settings.strength.y != 0.0f ? 1.0f : 0.0f,
                       settings.strength.z != 0.0f ? 1.0f : 0.0f);

  std::vector<glm::vec3> path;
  path.reserve(static_cast<size_t>(swings) + 1);
  path.emplace_back(0.0f);
  glm::vec3 heading = OnShakingAxes(RandomDirection(random), mask);
  for (int k = 1; k < swings; ++k) {
    if (k > 1) {
      // Back the way the last swing came, turned by a random amount.
      const float turn = random.Range(-randomness, randomness);
      const glm::vec3 turned = OnShakingAxes(TurnRandomly(-heading, turn, random), mask);
      // With a single shaking axis, a turn near 90 degrees leaves nothing after masking; the swing
      // then goes straight back.
      heading = glm::length(turned) > TINY ? turned : -heading;
    }
    // Of 5 swings, k = 1 keeps 0.8 of the strength and k = 4 keeps 0.2.
    const float fade =
        settings.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
    path.push_back(heading * settings.strength * fade);
  }
  path.emplace_back(0.0f);
  return path;
}

glm::vec3 SampleShakePath(const std::vector<glm::vec3>& path, float progress) {
  if (path.empty()) return glm::vec3(0.0f);
  const float segments = static_cast<float>(path.size() - 1);
  const float at = std::clamp(progress, 0.0f, 1.0f) * segments;
  const size_t index = std::min(static_cast<size_t>(at), path.size() - 1);
  // At progress 1 the index is the last point, which has no successor to mix with.
  if (index + 1 >= path.size()) return path.back();
  const float t = at - static_cast<float>(index);
  return path[index] * (1.0f - t) + path[index + 1] * t;
}

}  // namespace engine
