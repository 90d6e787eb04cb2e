/*
 * Builds shapes as closures that answer a signed distance for one point, with a bounding box
 * worked out once at construction. The basic shapes capture their measurements, while a polygon's
 * corners, a curve and a mask's distance field sit behind shared pointers, so copying such a shape
 * stays cheap. The combining functions take over the distance functions of their inputs and wrap
 * them, so one query on the outermost shape runs down the whole chain. Masks are the costly case:
 * their field is computed up front by a two-pass distance transform and then only sampled.
 */
#include "game/core/PaintShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "engine/render/Image.h"

namespace game::paint {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Dot2(glm::vec2 v) {
  return glm::dot(v, v);
}

// Exact distance to a closed polygon, negative inside (even-odd rule).
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
  // Needs at least one corner, which Polygon ensures by turning away fewer than three. Distances
  // stay squared until the end, so only one root is taken per query.
  const size_t n = v.size();
  float d = Dot2(p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    // Nearest point of the edge: the projection of w on e, clamped to the segment's ends. It
    // divides by the squared edge length, so neighbouring corners have to differ.
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, Dot2(b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    // The three tests agree when a horizontal ray from p crosses this edge, and each crossing
    // flips the sign: an odd count leaves it negative, inside. The half-open comparison of y (>=
    // at one end, < at the other) keeps a corner shared by two edges from being counted twice.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// A unit heart with its tip at the origin and its lobes up to y = 1.1 (y up).
float UnitHeartDistance(glm::vec2 p) {
  p.x = std::abs(p.x);
  // Mirrored into x >= 0, the heart is a lobe on top of a straight flank. Beyond the line x + y =
  // 1 the lobe's circle is nearest, centred at (0.25, 0.75) with radius sqrt(2)/4.
  if (p.y + p.x > 1.0f)
    return std::sqrt(Dot2(p - glm::vec2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
  const float toTop = Dot2(p - glm::vec2(0.0f, 1.0f));
  // The flank runs along x = y, and the point's projection on it is half of x + y in both
  // coordinates. Clamping at 0 makes the tip the nearest point for anything below it.
  const float toEdge = Dot2(p - 0.5f * std::max(p.x + p.y, 0.0f));
  return std::sqrt(std::min(toTop, toEdge)) * (p.x - p.y >= 0.0f ? 1.0f : -1.0f);
}
// Centre height of the lobe plus its radius, sqrt(2)/4 rounded; Heart divides by this to reach the
// size in pixels.
constexpr float kUnitHeartHeight = 0.75f + 0.35355f;

// Squared distance transform of one row or column (Felzenszwalb and
// Huttenlocher): f holds 0 at seeds and infinity elsewhere.
void DistanceTransform1D(const std::vector<float>& f, std::vector<float>& out,
                         std::vector<int>& hull, std::vector<float>& cuts) {
  const int n = static_cast<int>(f.size());
  hull.assign(static_cast<size_t>(n), 0);
  cuts.assign(static_cast<size_t>(n) + 1, 0.0f);
  out.assign(static_cast<size_t>(n), kInfinity);
  // Index of the last parabola in the lower envelope; hull[i] is the seed that rules between
  // cuts[i] and cuts[i + 1].
  int k = -1;
  for (int q = 0; q < n; ++q) {
    // A cell without a finite value has no parabola, and skipping it keeps infinity minus infinity
    // out of the crossing formula.
    if (!std::isfinite(f[q])) continue;
    while (k >= 0) {
      const int r = hull[k];
      // Position where the parabolas of q and r cross. If that is not past the start of r's range,
      // r is hidden by its neighbours and is dropped. The first range starts at minus infinity, so
      // the first parabola always survives. For seeds at 0 and 3 the cut is 9 / 6 = 1.5, giving 0,
      // 1, 1, 0.
      const float s = ((f[q] + q * q) - (f[r] + r * r)) / (2.0f * (q - r));
      if (s > cuts[k]) break;
      --k;
    }
    ++k;
    hull[k] = q;
    cuts[k] = k == 0 ? -kInfinity
                     : ((f[q] + q * q) - (f[hull[k - 1]] + hull[k - 1] * hull[k - 1])) /
                           (2.0f * (q - hull[k - 1]));
    cuts[k + 1] = kInfinity;
  }
  // With no seed in the line, out stays infinite throughout.
  if (k < 0) return;
  int j = 0;
  for (int q = 0; q < n; ++q) {
    while (cuts[j + 1] < q) ++j;
    const int r = hull[j];
    out[q] = static_cast<float>((q - r) * (q - r)) + f[r];
  }
}

// Euclidean distance from every pixel to the nearest seed pixel.
std::vector<float> DistanceToSeeds(const std::vector<bool>& seed, int width, int height) {
  std::vector<float> grid(seed.size());
  for (size_t i = 0; i < seed.size(); ++i) grid[i] = seed[i] ? 0.0f : kInfinity;
  std::vector<float> line, out, cuts;
  std::vector<int> hull;
  // Squared distance splits into a vertical and a horizontal part, so columns go first and rows
  // then work on their results. For a seed 3 across and 4 down, the column pass leaves 16 in the
  // seed's column and the row pass adds 9. The root is taken only in the second pass, because the
  // transform needs squares as input.
  for (int x = 0; x < width; ++x) {
    line.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) line[y] = grid[static_cast<size_t>(y) * width + x];
    DistanceTransform1D(line, out, hull, cuts);
    for (int y = 0; y < height; ++y) grid[static_cast<size_t>(y) * width + x] = out[y];
  }
  for (int y = 0; y < height; ++y) {
    line.assign(grid.begin() + static_cast<ptrdiff_t>(y) * width,
                grid.begin() + static_cast<ptrdiff_t>(y + 1) * width);
    DistanceTransform1D(line, out, hull, cuts);
    for (int x = 0; x < width; ++x) grid[static_cast<size_t>(y) * width + x] = std::sqrt(out[x]);
  }
  return grid;
}

// With y pointing down, a positive angle turns clockwise on the screen.
glm::vec2 Rotated(glm::vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Shape Circle(glm::vec2 centre, float radius) {
  return {[centre, radius](glm::vec2 p) { return glm::length(p - centre) - radius; },
          centre - radius, centre + radius};
}

Shape Ellipse(glm::vec2 centre, glm::vec2 radii) {
  return {[centre, radii](glm::vec2 p) {
            const glm::vec2 q = p - centre;
            const float k0 = glm::length(q / radii);
            const float k1 = glm::length(q / (radii * radii));
            // At the centre the formula below would be 0 / 0; the nearest edge there is the
            // smaller radius away.
            if (k1 <= 0.0f) return -std::min(radii.x, radii.y);
            // An estimate from the gradient, not the true distance: zero exactly on the edge and
            // good near it. With radii (4, 2) and a point 6 along x, k0 = 1.5 and k1 = 0.375 give
            // 2.
            return k0 * (k0 - 1.0f) / k1;
          },
          centre - radii, centre + radii};
}

Shape RoundedBox(glm::vec2 min, glm::vec2 max, float cornerRadius) {
  const glm::vec2 centre = (min + max) * 0.5f;
  const glm::vec2 half = (max - min) * 0.5f;
  // A radius beyond half the shorter side would turn the inner box inside out, so it stops there
  // and the ends become round.
  const float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  return {[centre, half, r](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - (half - r);
            // Distance to the box shrunk by r, less r. The first term counts outside that inner
            // box, the second inside it. With half (10, 5), r = 2 and a point (11, 7) from the
            // centre, q is (3, 4) and the result 5 - 2 = 3.
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          min, max};
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return {[a, b, radius](glm::vec2 p) {
            const glm::vec2 pa = p - a;
            const glm::vec2 ba = b - a;
            const float len2 = glm::dot(ba, ba);
            // Fraction of the way from a to b nearest to p; when both ends coincide it is 0 and
            // the capsule is a circle.
            const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(pa - ba * h) - radius;
          },
          glm::min(a, b) - radius, glm::max(a, b) + radius};
}

Shape Polygon(std::vector<glm::vec2> corners) {
  // Too few corners enclose nothing: the distance is infinite everywhere, so painting it leaves no
  // mark.
  if (corners.size() < 3) return {[](glm::vec2) { return kInfinity; }, {}, {}};
  glm::vec2 lo = corners[0];
  glm::vec2 hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  auto shared = std::make_shared<const std::vector<glm::vec2>>(std::move(corners));
  return {[shared](glm::vec2 p) { return PolygonDistance(p, *shared); }, lo, hi};
}

Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees,
           float rounding) {
  points = std::max(points, 3);
  // The corners sit `rounding` further out, so the rounded tips still reach
  // the radii asked for.
  const float outer = outerRadius - rounding;
  // The floor of 1 keeps the notches off the centre even when rounding exceeds the inner radius.
  const float inner = std::max(innerRadius - rounding, 1.0f);
  std::vector<glm::vec2> corners;
  // Tips and notches alternate, so neighbouring corners are half a tip's angle apart: 36 degrees
  // for five points.
  const float step = std::numbers::pi_v<float> / static_cast<float>(points);
  const float turn = glm::radians(turnDegrees);
  for (int i = 0; i < points * 2; ++i) {
    const float radius = i % 2 == 0 ? outer : inner;
    // Up is -y in image space.
    corners.push_back(centre + Rotated({0.0f, -radius}, turn + step * static_cast<float>(i)));
  }
  Shape polygon = Polygon(std::move(corners));
  // Growing a polygon rounds its outward corners. With an outer radius of 40 and rounding 3, tips
  // placed at 37 reach 40 again.
  return Grown(std::move(polygon), rounding);
}

Shape Twinkle(glm::vec2 centre, float radius) {
  return Star(centre, radius, radius * 0.3f, 4, 0.0f, radius * 0.06f);
}

Shape Heart(glm::vec2 centre, float size) {
  const float scale = size / kUnitHeartHeight;
  const float lift = kUnitHeartHeight * 0.5f;
  const float halfWidth = 0.61f * scale;
  return {[centre, scale, lift](glm::vec2 p) {
            // Pixels to unit heart: y is flipped, and the lift puts the middle of the heart's
            // height, rather than its tip, on `centre`.
            const glm::vec2 q((p.x - centre.x) / scale, (centre.y - p.y) / scale + lift);
            // The unit distance has to be scaled back, or edges would blur or harden with the
            // heart's size.
            return UnitHeartDistance(q) * scale;
          },
          centre - glm::vec2(halfWidth, size * 0.5f), centre + glm::vec2(halfWidth, size * 0.5f)};
}

Shape BelowCurve(std::function<float(float)> height, float left, float right, float bottom) {
  float top = bottom;
  // Sampling every second pixel finds the highest crest, which is the smallest y. This must come
  // before `height` is moved from.
  for (float x = left; x <= right; x += 2.0f) top = std::min(top, height(x));
  auto curve = std::make_shared<std::function<float(float)>>(std::move(height));
  Shape region{[curve](glm::vec2 p) {
                 const float h = (*curve)(p.x);
                 // Dividing the vertical gap by the slope's length approximates the distance
                 // across the curve: slope 0.75 turns a gap of 10 into 8. `height` is also asked
                 // half a pixel either side of the point, so it must accept x slightly beyond left
                 // and right.
                 const float slope = ((*curve)(p.x + 0.5f) - (*curve)(p.x - 0.5f));
                 return (h - p.y) / std::sqrt(1.0f + slope * slope);
               },
               {left, top},
               {right, bottom}};
  // Closes the region at the sides and bottom. The cutting box starts a pixel above the crest, so
  // its upper edge does not trim the curve.
  return Intersection(std::move(region), RoundedBox({left, top - 1.0f}, {right, bottom}, 0.0f));
}

Shape FromMask(const engine::Image& mask, glm::vec2 origin) {
  const int w = mask.width;
  const int h = mask.height;
  if (mask.empty()) return {[](glm::vec2) { return kInfinity; }, origin, origin};
  std::vector<bool> inside(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) inside[static_cast<size_t>(y) * w + x] = mask.Get(x, y).a >= 128;
  }
  std::vector<bool> outside(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) outside[i] = !inside[i];
  // One field holds distances outside the drawing, the other inside; joined they give a signed
  // distance. Neighbouring pixels across the edge get -0.5 and 0.5.
  const std::vector<float> toInside = DistanceToSeeds(inside, w, h);
  const std::vector<float> toOutside = DistanceToSeeds(outside, w, h);
  auto field = std::make_shared<std::vector<float>>(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) {
    // Half a pixel puts the edge between the last pixel in and the first out.
    (*field)[i] = inside[i] ? 0.5f - toOutside[i] : toInside[i] - 0.5f;
  }
  return {[field, w, h, origin](glm::vec2 p) {
            // Bilinear inside the picture; beyond it, the border value plus
            // the way out to the point.
            const glm::vec2 local = p - origin - 0.5f;
            // Field values belong to pixel centres, hence the half pixel taken off above. A point
            // 3 pixels left of the first centre reads the border value and adds 3.
            const glm::vec2 clamped =
                glm::clamp(local, glm::vec2(0.0f),
                           glm::vec2(static_cast<float>(w - 1), static_cast<float>(h - 1)));
            const int x0 = static_cast<int>(clamped.x);
            const int y0 = static_cast<int>(clamped.y);
            const int x1 = std::min(x0 + 1, w - 1);
            const int y1 = std::min(y0 + 1, h - 1);
            const float fx = clamped.x - static_cast<float>(x0);
            const float fy = clamped.y - static_cast<float>(y0);
            const auto at = [&](int x, int y) { return (*field)[static_cast<size_t>(y) * w + x]; };
            const float top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
            const float bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
            return top * (1 - fy) + bottom * fy + glm::length(local - clamped);
          },
          origin, origin + glm::vec2(static_cast<float>(w), static_cast<float>(h))};
}

Shape Union(Shape a, Shape b) {
  const glm::vec2 lo = glm::min(a.min, b.min);
  const glm::vec2 hi = glm::max(a.max, b.max);
  return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) {
            return std::min(a(p), b(p));
          },
          lo, hi};
}

Shape SmoothUnion(Shape a, Shape b, float radius) {
  const glm::vec2 lo = glm::min(a.min, b.min) - radius;
  const glm::vec2 hi = glm::max(a.max, b.max) + radius;
  return {[a = std::move(a.distance), b = std::move(b.distance), radius](glm::vec2 p) {
            const float da = a(p);
            const float db = b(p);
            // h is the share of `a`, and the last term digs the fillet, deepest where both
            // distances are equal. With radius 8 and both at 1, the result is 1 - 8 / 4 = -1,
            // inside. The radius divides, so it must be above zero.
            const float h = std::clamp(0.5f + 0.5f * (db - da) / radius, 0.0f, 1.0f);
            return db * (1.0f - h) + da * h - radius * h * (1.0f - h);
          },
          lo, hi};
}

Shape Intersection(Shape a, Shape b) {
  const glm::vec2 lo = glm::max(a.min, b.min);
  const glm::vec2 hi = glm::min(a.max, b.max);
  return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) {
            return std::max(a(p), b(p));
          },
          lo, glm::max(lo, hi)};
}

Shape Subtraction(Shape a, Shape b) {
  const glm::vec2 lo = a.min;
  const glm::vec2 hi = a.max;
  return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) {
            // Negating b swaps its inside and outside, so this is the intersection of `a` with
            // everything but b. Cutting never enlarges, so a's box still holds.
            return std::max(a(p), -b(p));
          },
          lo, hi};
}

Shape Grown(Shape shape, float by) {
  // Shrinking keeps the old box, which is larger than needed but still holds the shape.
  const glm::vec2 lo = shape.min - std::max(by, 0.0f);
  const glm::vec2 hi = shape.max + std::max(by, 0.0f);
  return {[d = std::move(shape.distance), by](glm::vec2 p) { return d(p) - by; }, lo, hi};
}

Shape Translated(Shape shape, glm::vec2 offset) {
  const glm::vec2 lo = shape.min + offset;
  const glm::vec2 hi = shape.max + offset;
  // Moving the shape one way means looking up the point shifted the other way.
  return {[d = std::move(shape.distance), offset](glm::vec2 p) { return d(p - offset); }, lo, hi};
}

}  // namespace game::paint
