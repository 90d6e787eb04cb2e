#pragma once
// Tween shortcuts for sprites, on top of tween::To, like the interface's in
// engine/ui/UiTweens.h:
//
//   tween::Fade(layer, 1.0f, 2.0f).OnComplete([&] { ... });
//
// The target is the sprite renderer, so tween::Kill(renderer) stops them and
// they die with it. Fade writes only the alpha, so it combines with a colour
// set meanwhile; Color tweens all four channels.

#include <glm/glm.hpp>

#include "engine/tween/TweenRef.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::tween {

TweenRef Fade(SpriteRenderer& sprite, float alpha, float duration);
TweenRef Color(SpriteRenderer& sprite, const glm::vec4& color, float duration);

}  // namespace engine::tween
