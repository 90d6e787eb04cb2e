#pragma once
// One live particle. Position and velocity are in the emitter's simulation
// space (its local space, or the world).

#include <glm/glm.hpp>

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;  // seconds since birth
  float lifetime = 1.0f;
  float startSize = 0.25f;
  float rotation = 0.0f;         // degrees about z
  float angularVelocity = 0.0f;  // degrees per second
  glm::vec4 startColor{1.0f};
  int sprite = -1;  // index into the settings' sprites, -1 for none

  float normalizedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace engine
