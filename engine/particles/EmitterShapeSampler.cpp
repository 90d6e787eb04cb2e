/*
 * Turns three random draws into a birth position inside or on the emitter's shape, and a unit
 * direction, either away from the origin or within the emission cone.
 */
#include "engine/particles/EmitterShapeSampler.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"

namespace engine {
namespace {

glm::vec2 PointOnBoxOutline(glm::vec2 size, float u) {
  const float w = std::abs(size.x);
  const float h = std::abs(size.y);
  const float perimeter = 2.0f * (w + h);
  // A box without any outline collapses to the emitter's origin.
  if (perimeter <= 0.0f) return glm::vec2(0.0f);
  // Walks this far clockwise from the top left. For a 6 by 0 box, u = 0.25 gives s = 3, the middle
  // of the line.
  float s = u * perimeter;
  const glm::vec2 topLeft(-w * 0.5f, h * 0.5f);
  if (s < w) return topLeft + glm::vec2(s, 0.0f);  // top, left to right
  s -= w;
  if (s < h) return glm::vec2(w * 0.5f, h * 0.5f - s);  // right, downwards
  s -= h;
  if (s < w) return glm::vec2(w * 0.5f - s, -h * 0.5f);  // bottom, right to left
  s -= w;
  return glm::vec2(-w * 0.5f, -h * 0.5f + std::min(s, h));  // left, upwards
}

}  // namespace

ShapeSample SampleShape(const EmitterShape& shape, Random& random) {
  const float u = random.Value();
  const float v = random.Value();
  const float cone = random.Value();

  ShapeSample sample;
  switch (shape.type) {
    case EmitterShapeType::Point:
      break;
    case EmitterShapeType::Circle: {
      // sqrt spreads the points evenly over the disc rather than bunching them
      // at the centre.
      const float r = shape.fromRim ? shape.radius : shape.radius * std::sqrt(u);
      const float angle = v * glm::two_pi<float>();
      sample.position = r * glm::vec2(std::cos(angle), std::sin(angle));
      break;
    }
    case EmitterShapeType::BoxEdge:
      sample.position = PointOnBoxOutline(shape.boxSize, u);
      break;
  }

  const float length = glm::length(sample.position);
  // A point at the origin has no outward direction, so radial shapes fall back to the cone there.
  if (shape.radial && length > 1e-6f) {
    sample.direction = sample.position / length;
  } else {
    // The cone is centred on its direction: 270 degrees with a spread of 50 covers 245 to 295.
    const float degrees = shape.directionDegrees + (cone - 0.5f) * shape.spreadDegrees;
    const float radians = glm::radians(degrees);
    sample.direction = glm::vec2(std::cos(radians), std::sin(radians));
  }
  return sample;
}

}  // namespace engine
