#pragma once
// What a graphic hands to its canvas to draw: textured quads in the
// graphic's own rect space (x right, y up). Every interface shape, filled
// and radial images included, is made of quads; a quad may repeat a corner
// to form a triangle.

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

// Texture coordinates of a rectangle, 0..1 with v = 0 at the texture's top
// row (the way the image is stored).
struct UvRect {
  glm::vec2 topLeft{0.0f, 0.0f};
  glm::vec2 bottomRight{1.0f, 1.0f};
};

struct UiQuad {
  // Corners top-left, top-right, bottom-right, bottom-left.
  std::array<glm::vec2, 4> corners{};
  std::array<glm::vec2, 4> uvs{};
  glm::vec4 color{1.0f};
};

struct UiMesh {
  const Texture* texture = nullptr;    // null draws solid colour
  const Material* material = nullptr;  // an effect to draw the quads through; null: none
  std::vector<UiQuad> quads;

  void Clear() {
    texture = nullptr;
    material = nullptr;
    quads.clear();
  }
  // The texture coordinate for a point of `rect` that shows `uv` stretched.
  static glm::vec2 UvAt(const UiRect& rect, const UvRect& uv, glm::vec2 point);
  void AddRect(const UiRect& rect, const UvRect& uv, const glm::vec4& color);
};

// What graphics need to know about the canvas they are drawn on.
struct UiMeshContext {
  float pixelsPerUnit = 1.0f;  // target pixels per canvas unit, for text resolution
};

}  // namespace engine::ui
