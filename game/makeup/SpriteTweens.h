#pragma once
// The colour tweens of the kit's sprites: the brush tip's colour, the
// lipstick cap's fade. Each writes only what it animates.

#include <glm/glm.hpp>

#include "engine/tween/TweenRef.h"

namespace engine {
class SpriteRenderer;
}

namespace game::makeup {

// Tweens the sprite's alpha, keeping its colour.
engine::TweenRef FadeSprite(engine::SpriteRenderer& sprite, float alpha, float duration);
// Tweens the sprite's colour and alpha.
engine::TweenRef TintSprite(engine::SpriteRenderer& sprite, const glm::vec4& colour,
                            float duration);

}  // namespace game::makeup
