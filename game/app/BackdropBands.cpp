/*
 * Hands the render system the paper look for the bands, taking the picture from the sprite
 * renderer on the same object; without a renderer, sprite or texture the bands get just the plain
 * paper colour.
 */
#include "game/app/BackdropBands.h"

#include "engine/gfx/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/core/Palette.h"

namespace game {

engine::BandLook BackdropBands::PaperLook(std::shared_ptr<const engine::Texture> picture) {
  engine::BandLook bands;
  bands.color = palette::PAPER;
  bands.picture = std::move(picture);
  bands.shade = palette::WithAlpha(palette::KRAFT, 0.3f);
  bands.shadow = palette::WithAlpha(palette::INK, 0.3f);
  return bands;
}

void BackdropBands::Awake() {
  engine::RenderSystem* render = world().render();
  // With no render system there are no bands to set.
  if (!render) return;
  const engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  const engine::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
  render->bands().setLook(PaperLook(sprite ? sprite->texture() : nullptr));
}

}  // namespace game
