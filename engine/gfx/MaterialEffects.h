#pragma once
// What a material turns one textured quad into: up to three pieces side by
// side across the quad's width, each with its own texture and colour. Kept
// apart from the drawing so the effects read as data and test without a
// device.

#include <array>
#include <glm/glm.hpp>

namespace engine {

class BlurCache;
class Material;
class Texture;

struct QuadPiece {
  const Texture* texture = nullptr;  // null draws a solid colour
  float from = 0.0f;                 // share of the quad's width, left to right
  float to = 1.0f;
  glm::vec4 color{1.0f};
};

struct QuadPieces {
  std::array<QuadPiece, 3> pieces;
  int count = 0;
};

// The pieces for a quad drawn with `texture` and `color` through `material`
// (which may be null).
QuadPieces ResolveQuad(const Material* material, const Texture* texture, const glm::vec4& color,
                       BlurCache& blurs);

// For arbitrary triangles: the texture and colour to use. Split has no meaning
// there and draws as Default.
QuadPiece ResolveTriangles(const Material* material, const Texture* texture, const glm::vec4& color,
                           BlurCache& blurs);

}  // namespace engine
