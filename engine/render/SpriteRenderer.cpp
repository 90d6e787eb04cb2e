/*
 * Works out a sprite's four world corners and hands them to the draw context as one quad. Both
 * bounds() and Draw go through WorldCorners, which caches its result under the transform's
 * version. Setters that change the quad's shape reset that version, while colour and material need
 * no reset because Draw reads them afresh.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::setSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  Invalidate();
}

void SpriteRenderer::setFlipX(bool flip) {
  if (flip != flipX_) Invalidate();
  flipX_ = flip;
}

void SpriteRenderer::setFlipY(bool flip) {
  if (flip != flipY_) Invalidate();
  flipY_ = flip;
}

const std::array<glm::vec3, 4>& SpriteRenderer::WorldCorners() const {
  const Transform& t = transform();
  // Version 0 marks the cache as stale, so a transform that itself reports 0 has its corners
  // recomputed on each call.
  if (cachedVersion_ == t.version() && cachedVersion_ != 0) return corners_;
  if (!sprite_) {
    corners_.fill(t.position());
  } else {
    std::array<glm::vec3, 4> local = sprite_->LocalCorners();
    // A flip mirrors the geometry about the pivot, keeping each texture
    // corner with its mirrored position.
    for (glm::vec3& corner : local) {
      if (flipX_) corner.x = -corner.x;
      if (flipY_) corner.y = -corner.y;
    }
    const glm::mat4& toWorld = t.localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners_[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
  }
  cachedVersion_ = t.version();
  return corners_;
}

Bounds SpriteRenderer::bounds() const {
  return Bounds::Around(WorldCorners());
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_ || !sprite_->texture()) return;
  context.DrawWorldQuad(sprite_->texture().get(), WorldCorners(), sprite_->Uvs(), color_,
                        material_.get());
}

}  // namespace engine
