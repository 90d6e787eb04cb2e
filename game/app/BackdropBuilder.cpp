#include "game/app/BackdropBuilder.h"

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
  renderer->setSprite(engine::Sprite::Create(engine::Texture::FromImage(Backdrop::Paint(look)),
                                             Backdrop::PIXELS_PER_UNIT));
}

}  // namespace game
