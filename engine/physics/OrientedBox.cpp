#include "engine/physics/OrientedBox.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// How far past a face's border (in units of its half edges) a point still
// counts as on it, so that a ray aimed exactly at an edge is not lost to
// rounding between the two faces that share it.
constexpr float BORDER_TOLERANCE = 1e-5f;
// Below this fraction of the product of their lengths, vectors count as
// parallel: the face (or box) they span has no area (or volume).
constexpr float DEGENERATE = 1e-6f;

struct Face {
  glm::vec3 center;
  glm::vec3 u, v;    // half edges spanning the face
  glm::vec3 normal;  // unit, outward
};

struct Segment {
  glm::vec3 a, b;
};

struct FaceList {
  std::array<Face, 6> faces;
  int count = 0;
};

// Faces without area (the sides of a flat box) are left out: their edges,
// which the sphere cast tests on their own, are all that is left of them.
FaceList FacesOf(const OrientedBox& box) {
  FaceList list;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3& axis = box.halfAxes[i];
    const glm::vec3& u = box.halfAxes[(i + 1) % 3];
    const glm::vec3& v = box.halfAxes[(i + 2) % 3];
    glm::vec3 normal = glm::cross(u, v);
    const float area = glm::length(normal);
    if (area <= DEGENERATE * glm::length(u) * glm::length(v)) continue;
    normal /= area;
    // Mirrored (negative) scale turns the cross product inward.
    if (glm::dot(normal, axis) < 0.0f) normal = -normal;
    for (const float side : {1.0f, -1.0f}) {
      list.faces[list.count++] = {box.center + side * axis, u, v, side * normal};
    }
  }
  return list;
}

std::array<Segment, 12> EdgesOf(const OrientedBox& box) {
  std::array<Segment, 12> edges;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3& axis = box.halfAxes[i];
    const glm::vec3& u = box.halfAxes[(i + 1) % 3];
    const glm::vec3& v = box.halfAxes[(i + 2) % 3];
    for (const float su : {1.0f, -1.0f}) {
      for (const float sv : {1.0f, -1.0f}) {
        const glm::vec3 middle = box.center + su * u + sv * v;
        edges[n++] = {middle - axis, middle + axis};
      }
    }
  }
  return edges;
}

// Whether `p`, a point in the face's plane, lies within its border.
bool WithinFace(const Face& face, const glm::vec3& p) {
  const glm::vec3 rel = p - face.center;
  const float uu = glm::dot(face.u, face.u);
  const float uv = glm::dot(face.u, face.v);
  const float vv = glm::dot(face.v, face.v);
  const float ru = glm::dot(rel, face.u);
  const float rv = glm::dot(rel, face.v);
  const float det = uu * vv - uv * uv;  // > 0: faces without area were left out
  const float alpha = (ru * vv - rv * uv) / det;
  const float beta = (rv * uu - ru * uv) / det;
  const float limit = 1.0f + BORDER_TOLERANCE;
  return std::abs(alpha) <= limit && std::abs(beta) <= limit;
}

glm::vec3 ClosestOnSegment(const Segment& s, const glm::vec3& p) {
  const glm::vec3 m = s.b - s.a;
  const float mm = glm::dot(m, m);
  if (mm <= 0.0f) return s.a;
  return s.a + glm::clamp(glm::dot(p - s.a, m) / mm, 0.0f, 1.0f) * m;
}

// The face pushed out by `radius`, entered from outside. With radius 0 this
// is the plain ray against the face.
std::optional<ShapeHit> CastAgainstFace(const Face& face, const Ray& ray, float radius) {
  const float approach = glm::dot(face.normal, ray.direction());
  if (approach >= 0.0f) return std::nullopt;  // parallel, or coming from inside
  const float t = (radius - glm::dot(face.normal, ray.origin() - face.center)) / approach;
  if (t < 0.0f) return std::nullopt;
  const glm::vec3 contact = ray.GetPoint(t) - radius * face.normal;
  if (!WithinFace(face, contact)) return std::nullopt;
  return ShapeHit{t, contact, face.normal};
}

// The side of the cylinder of `radius` around an edge. Its round ends lie in
// the corner spheres, so only the side needs testing.
std::optional<ShapeHit> CastAgainstEdge(const Segment& edge, const Ray& ray, float radius) {
  const glm::vec3 m = edge.b - edge.a;
  const float mm = glm::dot(m, m);
  if (mm <= 0.0f) return std::nullopt;  // a collapsed edge is just a corner
  const glm::vec3& d = ray.direction();
  const glm::vec3 w = ray.origin() - edge.a;
  const float md = glm::dot(m, d);
  const float mw = glm::dot(m, w);
  // |w + t d|^2 measured across the edge only = radius^2, as a t^2 + 2b t + c.
  const float a = 1.0f - md * md / mm;
  if (a <= DEGENERATE) return std::nullopt;  // running along the edge
  const float b = glm::dot(w, d) - mw * md / mm;
  const float c = glm::dot(w, w) - mw * mw / mm - radius * radius;
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t < 0.0f) return std::nullopt;
  const float along = (mw + t * md) / mm;
  if (along < 0.0f || along > 1.0f) return std::nullopt;
  const glm::vec3 contact = edge.a + along * m;
  return ShapeHit{t, contact, glm::normalize(ray.GetPoint(t) - contact)};
}

std::optional<ShapeHit> CastAgainstCorner(const glm::vec3& corner, const Ray& ray, float radius) {
  const glm::vec3 w = ray.origin() - corner;
  const float b = glm::dot(w, ray.direction());
  const float discriminant = b * b - (glm::dot(w, w) - radius * radius);
  if (discriminant < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(discriminant);
  if (t < 0.0f) return std::nullopt;
  return ShapeHit{t, corner, glm::normalize(ray.GetPoint(t) - corner)};
}

void KeepNearer(std::optional<ShapeHit>& best, const std::optional<ShapeHit>& candidate,
                float maxDistance) {
  if (!candidate || candidate->distance > maxDistance) return;
  if (!best || candidate->distance < best->distance) best = candidate;
}

ShapeHit StartingInside(const Ray& ray) {
  return {0.0f, ray.origin(), -ray.direction()};
}

bool Usable(const Ray& ray, float maxDistance) {
  return maxDistance >= 0.0f && glm::dot(ray.direction(), ray.direction()) > 0.0f;
}

}  // namespace

OrientedBox OrientedBox::FromLocal(const glm::mat4& localToWorld, const glm::vec3& center,
                                   const glm::vec3& size) {
  OrientedBox box;
  box.center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
  for (int i = 0; i < 3; ++i) box.halfAxes[i] = glm::vec3(localToWorld[i]) * (size[i] * 0.5f);
  return box;
}

std::array<glm::vec3, 8> OrientedBox::Corners() const {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 p = center;
    for (int axis = 0; axis < 3; ++axis) p += ((i >> axis) & 1 ? 1.0f : -1.0f) * halfAxes[axis];
    corners[i] = p;
  }
  return corners;
}

bool OrientedBox::Contains(const glm::vec3& point) const {
  const glm::mat3 axes(halfAxes[0], halfAxes[1], halfAxes[2]);
  const float det = glm::determinant(axes);
  const float scale =
      glm::length(halfAxes[0]) * glm::length(halfAxes[1]) * glm::length(halfAxes[2]);
  if (std::abs(det) <= DEGENERATE * scale) return false;
  // In units of the half edges, the box is the cube -1..1.
  const glm::vec3 local = glm::inverse(axes) * (point - center);
  const float limit = 1.0f + BORDER_TOLERANCE;
  return std::abs(local.x) <= limit && std::abs(local.y) <= limit && std::abs(local.z) <= limit;
}

float OrientedBox::DistanceTo(const glm::vec3& point) const {
  if (Contains(point)) return 0.0f;
  // Outside, the nearest point is on a face or, failing that, on an edge.
  float nearest = std::numeric_limits<float>::infinity();
  const FaceList list = FacesOf(*this);
  for (int i = 0; i < list.count; ++i) {
    const Face& face = list.faces[i];
    const float height = glm::dot(face.normal, point - face.center);
    if (WithinFace(face, point - height * face.normal))
      nearest = std::min(nearest, std::abs(height));
  }
  for (const Segment& edge : EdgesOf(*this)) {
    nearest = std::min(nearest, glm::length(point - ClosestOnSegment(edge, point)));
  }
  return nearest;
}

std::optional<ShapeHit> OrientedBox::Raycast(const Ray& ray, float maxDistance) const {
  if (!Usable(ray, maxDistance)) return std::nullopt;
  if (Contains(ray.origin())) return StartingInside(ray);
  std::optional<ShapeHit> best;
  const FaceList list = FacesOf(*this);
  for (int i = 0; i < list.count; ++i) {
    KeepNearer(best, CastAgainstFace(list.faces[i], ray, 0.0f), maxDistance);
  }
  return best;
}

std::optional<ShapeHit> OrientedBox::SphereCast(const Ray& ray, float radius,
                                                float maxDistance) const {
  if (radius <= 0.0f) return Raycast(ray, maxDistance);
  if (!Usable(ray, maxDistance)) return std::nullopt;
  if (DistanceTo(ray.origin()) <= radius) return StartingInside(ray);
  std::optional<ShapeHit> best;
  const FaceList list = FacesOf(*this);
  for (int i = 0; i < list.count; ++i) {
    KeepNearer(best, CastAgainstFace(list.faces[i], ray, radius), maxDistance);
  }
  for (const Segment& edge : EdgesOf(*this)) {
    KeepNearer(best, CastAgainstEdge(edge, ray, radius), maxDistance);
  }
  for (const glm::vec3& corner : Corners()) {
    KeepNearer(best, CastAgainstCorner(corner, ray, radius), maxDistance);
  }
  return best;
}

}  // namespace engine
