/*
 * Builds two tweens over a sprite's colour, one for alpha alone and one for all four channels,
 * with the sprite itself as the tween's target.
 */
#include "game/makeup/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace game::makeup {

namespace tween = engine::tween;

engine::TweenRef FadeSprite(engine::SpriteRenderer& sprite, float alpha, float duration) {
  return tween::To(
      sprite, [&sprite] { return sprite.color().w; },
      [&sprite](float a) {
        // Read afresh on each step, so a change of red, green or blue during the fade survives.
        glm::vec4 colour = sprite.color();
        colour.w = a;
        sprite.setColor(colour);
      },
      alpha, duration);
}

engine::TweenRef TintSprite(engine::SpriteRenderer& sprite, const glm::vec4& colour,
                            float duration) {
  return tween::To(
      sprite, [&sprite] { return sprite.color(); },
      [&sprite](const glm::vec4& c) { sprite.setColor(c); }, colour, duration);
}

}  // namespace game::makeup
