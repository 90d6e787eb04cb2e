#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::ui {
namespace {

glm::vec2 OriginDirection(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Left:
      return {-1.0f, 0.0f};
    case FillOrigin::Right:
      return {1.0f, 0.0f};
    case FillOrigin::Bottom:
      return {0.0f, -1.0f};
    case FillOrigin::Top:
      return {0.0f, 1.0f};
  }
  return {0.0f, 1.0f};
}

// A quad whose corners are points of the square [-1, 1]^2 stretched over
// the rect.
void AddSquareQuad(UiMesh& mesh, const UiRect& rect, const UvRect& uv, const glm::vec4& color,
                   const std::array<glm::vec2, 4>& square) {
  UiQuad quad;
  for (size_t i = 0; i < 4; ++i) {
    quad.corners[i] = rect.center() + square[i] * rect.size * 0.5f;
    quad.uvs[i] = UiMesh::UvAt(rect, uv, quad.corners[i]);
  }
  quad.color = color;
  mesh.quads.push_back(quad);
}

}  // namespace

void AddLinearFill(UiMesh& mesh, const UiRect& rect, const UvRect& uv, const glm::vec4& color,
                   FillMethod method, FillOrigin origin, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  UiRect kept = rect;
  if (method == FillMethod::Horizontal) {
    kept.size.x = rect.size.x * amount;
    if (origin == FillOrigin::Right) kept.min.x = rect.max().x - kept.size.x;
  } else {
    kept.size.y = rect.size.y * amount;
    if (origin == FillOrigin::Top) kept.min.y = rect.max().y - kept.size.y;
  }
  const UvRect keptUv{UiMesh::UvAt(rect, uv, {kept.min.x, kept.max().y}),
                      UiMesh::UvAt(rect, uv, {kept.max().x, kept.min.y})};
  mesh.AddRect(kept, keptUv, color);
}

void AddRadialFill(UiMesh& mesh, const UiRect& rect, const UvRect& uv, const glm::vec4& color,
                   FillOrigin origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  // Each quarter of the sweep covers the quadrant between two edge middles,
  // a = where it starts and b = where it ends; the quadrant's outer corner
  // is a + b.
  glm::vec2 a = OriginDirection(origin);
  const glm::vec2 centre(0.0f);
  for (int quarter = 0; quarter < 4; ++quarter) {
    const glm::vec2 b = clockwise ? glm::vec2(a.y, -a.x) : glm::vec2(-a.y, a.x);
    const float share = std::clamp(amount * 4.0f - static_cast<float>(quarter), 0.0f, 1.0f);
    if (share <= 0.0f) break;
    if (share >= 1.0f) {
      AddSquareQuad(mesh, rect, uv, color, {centre, a, a + b, b});
    } else {
      const float angle = share * glm::half_pi<float>();
      if (angle <= glm::quarter_pi<float>()) {
        // The cut meets the edge before the corner: a triangle.
        const glm::vec2 cut = a + b * std::tan(angle);
        AddSquareQuad(mesh, rect, uv, color, {centre, a, cut, cut});
      } else {
        const glm::vec2 cut = b + a * std::tan(glm::half_pi<float>() - angle);
        AddSquareQuad(mesh, rect, uv, color, {centre, a, a + b, cut});
      }
    }
    a = b;
  }
}

}  // namespace engine::ui
