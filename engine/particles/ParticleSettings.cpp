/*
 * Maps one random draw linearly onto the span from min to max.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/core/Random.h"

namespace engine {

float FloatRange::Pick(Random& random) const {
  const float t = random.Value();
  return min + (max - min) * t;
}

}  // namespace engine
