/*
 * Builds sprite colour tweens by giving tween::To a getter and a setter for the renderer's colour.
 * Both lambdas hold the renderer by reference, so neither may be called once it is gone.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {

TweenRef Fade(SpriteRenderer& sprite, float alpha, float duration) {
  return To(
      sprite, [&sprite] { return sprite.color().w; },
      [&sprite](float a) {
        glm::vec4 color = sprite.color();
        color.w = a;
        sprite.setColor(color);
      },
      alpha, duration);
}

TweenRef Color(SpriteRenderer& sprite, const glm::vec4& color, float duration) {
  return To(
      sprite, [&sprite] { return sprite.color(); },
      [&sprite](const glm::vec4& c) { sprite.setColor(c); }, color, duration);
}

}  // namespace engine::tween
