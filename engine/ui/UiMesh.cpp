/*
 * Builds textured quads from rectangles and works out which texture coordinate a point of such a
 * rectangle shows.
 */
#include "engine/ui/UiMesh.h"

namespace engine::ui {

glm::vec2 UiMesh::UvAt(const UiRect& rect, const UvRect& uv, glm::vec2 point) {
  // A rect with no width or height takes 0 on that axis instead of dividing by zero, so its points
  // read the left or bottom edge of uv.
  const glm::vec2 t(rect.size.x != 0.0f ? (point.x - rect.min.x) / rect.size.x : 0.0f,
                    rect.size.y != 0.0f ? (point.y - rect.min.y) / rect.size.y : 0.0f);
  // y grows up in the rect and down in the texture.
  return {uv.topLeft.x + (uv.bottomRight.x - uv.topLeft.x) * t.x,
          uv.bottomRight.y + (uv.topLeft.y - uv.bottomRight.y) * t.y};
}

void UiMesh::AddRect(const UiRect& rect, const UvRect& uv, const glm::vec4& color) {
  const glm::vec2 lo = rect.min;
  const glm::vec2 hi = rect.max();
  UiQuad quad;
  quad.corners = {glm::vec2(lo.x, hi.y), glm::vec2(hi.x, hi.y), glm::vec2(hi.x, lo.y),
                  glm::vec2(lo.x, lo.y)};
  quad.uvs = {uv.topLeft, glm::vec2(uv.bottomRight.x, uv.topLeft.y), uv.bottomRight,
              glm::vec2(uv.topLeft.x, uv.bottomRight.y)};
  quad.color = color;
  quads.push_back(quad);
}

}  // namespace engine::ui
