#pragma once
// Flat shapes for the pictures the game paints itself (placeholder-free art
// until a drawing exists for it): each is a signed distance in pixels,
// negative inside, with the box it fits in, so that painting can anti-alias
// every edge and grow a shape into an outline or a paper margin for free.
//
// Coordinates are image pixels, x to the right and y down, as images are
// stored.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
struct Image;
}

namespace game::paint {

struct Shape {
  // Signed distance from a point to the shape's edge, in pixels.
  std::function<float(glm::vec2)> distance;
  // A box that holds every point where the distance is below zero.
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  float operator()(glm::vec2 p) const { return distance(p); }
};

Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
Shape RoundedBox(glm::vec2 min, glm::vec2 max, float cornerRadius);
// A round-ended bar from `a` to `b`.
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
// Any simple polygon, corners in order.
Shape Polygon(std::vector<glm::vec2> corners);
// A star with `points` tips; the first tip points up when `turnDegrees` is 0.
// `rounding` softens the tips and the notches by that many pixels.
Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points = 5,
           float turnDegrees = 0.0f, float rounding = 0.0f);
// A four-tipped twinkle: a star with thin concave arms.
Shape Twinkle(glm::vec2 centre, float radius);
// A heart `size` pixels tall, centred on `centre`.
Shape Heart(glm::vec2 centre, float size);
// Everything below the curve y = height(x) down to `bottom`, between `left`
// and `right` (rolling hills, waves).
Shape BelowCurve(std::function<float(float)> height, float left, float right, float bottom);
// The coverage of an anti-aliased mask (alpha > 0.5 is inside) as a shape,
// placed with its top-left at `origin`: text and other rasterised drawings.
Shape FromMask(const engine::Image& mask, glm::vec2 origin);

// --- Combining ---------------------------------------------------------------
Shape Union(Shape a, Shape b);
// Joins with a rounded fillet `radius` wide (clouds, blobs).
Shape SmoothUnion(Shape a, Shape b, float radius);
Shape Intersection(Shape a, Shape b);
// `a` with `b` cut out of it.
Shape Subtraction(Shape a, Shape b);
// Grown by `by` pixels on every side (shrunk when negative).
Shape Grown(Shape shape, float by);
Shape Translated(Shape shape, glm::vec2 offset);

}  // namespace game::paint
