#pragma once
// What a drawable component sees while the renderer draws one camera (or the
// screen overlay): the camera, the target's pixel size, and calls that submit
// textured geometry. Coordinates handed to the renderer are either world
// space (projected through the camera) or target pixels with the origin at
// the top left.

#include <array>
#include <glm/glm.hpp>
#include <span>

namespace engine {

class Camera;
class Texture;
class Material;

struct DrawVertex {
  glm::vec2 position;  // target pixels, origin top left
  glm::vec4 color;     // straight (not premultiplied) RGBA, 0..1
  glm::vec2 uv;        // 0..1 over the texture
};

struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;  // target pixels, origin top left
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;

  // The camera being drawn; null while drawing screen-overlay interface.
  virtual const Camera* camera() const = 0;
  virtual glm::ivec2 targetSize() const = 0;
  // World space to target pixels (x right, y down) and view depth; depth <= 0
  // means behind the camera.
  virtual glm::vec3 WorldToTarget(const glm::vec3& world) const = 0;

  // A quad given by four world-space corners in the order top-left,
  // top-right, bottom-right, bottom-left, with the texture coordinates of
  // each corner. A null texture draws a solid colour.
  virtual void DrawWorldQuad(const Texture* texture, const std::array<glm::vec3, 4>& corners,
                             const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                             const Material* material = nullptr) = 0;
  // The same with corners already in target pixels.
  virtual void DrawScreenQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                              const std::array<glm::vec2, 4>& uvs, const glm::vec4& color,
                              const Material* material = nullptr) = 0;
  // Arbitrary triangles in target pixels (text runs, filled images, particles).
  virtual void DrawTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                             std::span<const int> indices, const Material* material = nullptr) = 0;

  // Scissor for masks (scroll views); nested clips intersect.
  virtual void PushClip(const ClipRect& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
