/*
 * Paints the theme's paper once and shares that one texture between the sprite of this object's
 * renderer and the bands beside the game.
 */
#include "game/app/BackdropBuilder.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/app/Backdrop.h"

namespace game {

void BackdropBuilder::Awake() {
  engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  if (!renderer) renderer = &gameObject().AddComponent<engine::SpriteRenderer>();
  const BackdropLook look = theme == BackdropTheme::Battle ? Backdrop::Battle() : Backdrop::Home();
  const std::shared_ptr<engine::Texture> painted =
      engine::Texture::FromImage(Backdrop::Paint(look));
  // At 12 pixels per unit, a picture of 720 by 1080 pixels covers 60 by 90 world units, which is
  // Backdrop::SIZE.
  renderer->setSprite(engine::Sprite::Create(painted, Backdrop::PIXELS_PER_UNIT));
  // The scene's paper also lies beside the game on a wide window.
  if (engine::RenderSystem* render = engine::RenderSystem::Current())
    render->bands().setLook(Backdrop::Bands(look, painted));
}

}  // namespace game
