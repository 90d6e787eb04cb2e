/*
 * Turns a pixel rectangle of a texture into the geometry a renderer needs: corners in world units
 * around the pivot, and matching texture coordinates. LocalCorners and Uvs list their corners in
 * the same order, so entries with the same index belong together.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Texture.h"

namespace engine {

// A pixelsPerUnit of zero or less falls back to the default, which keeps size() from dividing by
// zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot,
               float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect,
                                       glm::vec2 pivot, float pixelsPerUnit) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // The size must be read before the next line moves the texture away.
  const glm::vec2 size = texture ? glm::vec2(texture->size()) : glm::vec2(0.0f);
  return Create(std::move(texture), PixelRect{0, 0, size.x, size.y}, {0.5f, 0.5f}, pixelsPerUnit);
}

std::array<glm::vec3, 4> Sprite::LocalCorners() const {
  // A 200x100 rect at 100 pixels per unit with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to
  // 1.
  const glm::vec2 extent = size();
  const float left = -pivot_.x * extent.x;
  const float right = left + extent.x;
  const float bottom = -pivot_.y * extent.y;
  const float top = bottom + extent.y;
  return {glm::vec3(left, top, 0), glm::vec3(right, top, 0), glm::vec3(right, bottom, 0),
          glm::vec3(left, bottom, 0)};
}

std::array<glm::vec2, 4> Sprite::Uvs() const {
  const glm::vec2 textureSize = texture_ ? glm::vec2(texture_->size()) : glm::vec2(1.0f);
  const float u0 = rect_.x / textureSize.x;
  const float u1 = (rect_.x + rect_.width) / textureSize.x;
  // The rect counts up from the bottom; texture rows count down from the top.
  const float vTop = 1.0f - (rect_.y + rect_.height) / textureSize.y;
  // In a 200x100 texture the rect (50, 0, 100, 25) gives u from 0.25 to 0.75, vTop 0.75 and
  // vBottom 1.
  const float vBottom = 1.0f - rect_.y / textureSize.y;
  return {glm::vec2(u0, vTop), glm::vec2(u1, vTop), glm::vec2(u1, vBottom), glm::vec2(u0, vBottom)};
}

}  // namespace engine
