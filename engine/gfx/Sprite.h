#pragma once
// A rectangle of a texture shown in the world: which pixels, where its origin
// (pivot) sits, and how many texture pixels make one world unit.
//
// Like the world, the rectangle and the pivot count from the bottom-left: a
// rect (0, 0, w, h) is the whole texture and pivot (0.5, 0) is the middle of
// the bottom edge.

#include <array>
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Texture;

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;  // texture pixels, origin bottom-left
};

class Sprite {
 public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, PixelRect rect,
                                        glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);
  // The whole texture, pivot in the middle.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture,
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

  Sprite(std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot, float pixelsPerUnit);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const PixelRect& rect() const { return rect_; }
  glm::vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // World units: the rect's size over pixelsPerUnit.
  glm::vec2 size() const { return glm::vec2(rect_.width, rect_.height) / pixelsPerUnit_; }

  // Corners in the object's local space, pivot at the origin, in the order
  // top-left, top-right, bottom-right, bottom-left.
  std::array<glm::vec3, 4> LocalCorners() const;
  // Texture coordinates of those corners (0..1, origin at the texture's
  // top-left as the renderer samples them).
  std::array<glm::vec2, 4> Uvs() const;

 private:
  std::shared_ptr<Texture> texture_;
  PixelRect rect_;
  glm::vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
