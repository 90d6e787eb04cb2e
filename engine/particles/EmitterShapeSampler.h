#pragma once
// Where in its shape a particle is born and which way it starts moving, in
// the emitter's XY plane.

#include <glm/glm.hpp>

#include "engine/particles/ParticleSettings.h"

namespace engine {

struct ShapeSample {
  glm::vec2 position{0.0f};
  glm::vec2 direction{0.0f, 1.0f};  // unit length
};

// Takes the same number of draws for every shape, so switching shapes does
// not change the numbers the rest of the particle gets.
ShapeSample SampleShape(const EmitterShape& shape, Random& random);

}  // namespace engine
