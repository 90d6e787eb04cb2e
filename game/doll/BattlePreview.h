#pragma once
// The overlay a battle doll shows in place of her hair and clothes while the
// opponent's outfit is being previewed on her.

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Handle.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BattlePreview {
 public:
  void SetRenderer(engine::SpriteRenderer* preview);
  engine::SpriteRenderer* Renderer() const;
  // Shows `sprite` at local `pos`, or hides the overlay.
  void Set(bool isActive, std::shared_ptr<engine::Sprite> sprite, const glm::vec3& pos);

 private:
  engine::Handle<engine::SpriteRenderer> preview_;
};

}  // namespace game
