#pragma once
// Draws a sprite on its object: a textured quad in the object's local x-y
// plane, placed by the transform's full matrix, so a sprite turned about x or
// y (a card flipping, a sheet turned round) is drawn in perspective. Quads
// seen from behind are drawn too, mirrored, as a sheet of paper would be.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Renderable.h"

namespace engine {

class Material;
class Sprite;

class SpriteRenderer : public Renderable {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite);

  // Multiplies the texture; straight RGBA 0..1.
  const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& rgba) { color_ = rgba; }

  // Mirror the sprite about its pivot.
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip);
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip);

  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The quad's corners in world space (top-left, top-right, bottom-right,
  // bottom-left as the sprite is drawn, flips included).
  const std::array<glm::vec3, 4>& WorldCorners() const;
  // The world box around the quad; empty at the object's position without a
  // sprite.
  Bounds bounds() const;

  void Draw(DrawContext& context) override;

 private:
  void Invalidate() { cachedVersion_ = 0; }

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Material> material_;
  glm::vec4 color_{1.0f};
  bool flipX_ = false;
  bool flipY_ = false;
  // World corners, worked out again only when the transform moves.
  mutable std::array<glm::vec3, 4> corners_{};
  mutable uint64_t cachedVersion_ = 0;
};

}  // namespace engine
