/*
 * Registers ReturnHint with its two parts, of different kinds: the glow is bound as a sprite
 * renderer, while the caption is bound as a whole game object, whatever components that object
 * carries.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/book/ReturnHint.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterReturnHint(engine::ComponentRegistry& types) {
  types.RegisterComponent<ReturnHint>("ReturnHint")
      .Field(
          "glow", [](const ReturnHint& hint) { return hint.Glow(); },
          [](ReturnHint& hint, engine::SpriteRenderer* glow) { hint.SetGlow(glow); })
      .Field(
          "caption", [](const ReturnHint& hint) { return hint.Caption(); },
          [](ReturnHint& hint, engine::GameObject* caption) { hint.SetCaption(caption); });
}

}  // namespace game::scene_types
