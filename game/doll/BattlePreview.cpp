/*
 * Holds a handle to one sprite renderer and switches its object on with a given picture and place,
 * or off.
 */
#include "game/doll/BattlePreview.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void BattlePreview::SetRenderer(engine::SpriteRenderer* preview) {
  preview_ = engine::Handle<engine::SpriteRenderer>(preview);
}

engine::SpriteRenderer* BattlePreview::Renderer() const {
  return preview_.get();
}

void BattlePreview::Set(bool isActive, std::shared_ptr<engine::Sprite> sprite,
                        const glm::vec3& pos) {
  engine::SpriteRenderer* preview = preview_.get();
  if (preview == nullptr) return;
  preview->gameObject().SetActive(isActive);
  // Hiding ignores the other arguments and leaves the last sprite and position in place.
  if (!isActive) return;
  preview->setSprite(std::move(sprite));
  preview->transform().setLocalPosition(pos);
}

}  // namespace game
