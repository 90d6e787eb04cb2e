/*
 * Registers SpriteRenderer with its own fields, then adds the sorting fields shared with other
 * drawn components, which are therefore read and applied last.
 */
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/EngineComponentTypesSharedFields.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::engine_types {

void RegisterSpriteRenderer(ComponentRegistry& types) {
  auto& sprite =
      types.RegisterComponent<SpriteRenderer>("SpriteRenderer")
          .Field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
          .Field("color", &SpriteRenderer::color, &SpriteRenderer::setColor, ColorCodec{})
          .Field("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX)
          .Field("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY)
          .Field("material", &SpriteRenderer::material, &SpriteRenderer::setMaterial);
  // These accessors belong to Renderable, so the table casts each object to that base before
  // calling them.
  AddSortingFields(sprite);
}

}  // namespace engine::engine_types
