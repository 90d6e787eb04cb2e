/*
 * Registers the two wardrobe page components. ItemSets takes its paper, content and page camera
 * from content, while ItemWearable is registered by name alone.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game::scene_types {

void RegisterItemSets(engine::ComponentRegistry& types) {
  types.RegisterComponent<ItemSets>("ItemSets")
      .Field(
          "paper", [](const ItemSets& set) { return set.Paper(); },
          [](ItemSets& set, engine::SpriteRenderer* paper) { set.SetPaperRenderer(paper); })
      .Field(
          "content", [](const ItemSets& set) { return set.Content(); },
          [](ItemSets& set, engine::Transform* content) {
            // The setter takes an object and not a pointer, so a null is skipped here. Writing
            // null therefore leaves the earlier content in place and does not clear it.
            if (content) set.SetContent(*content);
          })
      .Field(
          "pageCamera", [](const ItemSets& set) { return set.PageCamera(); },
          [](ItemSets& set, engine::Camera* camera) {
            // Null is skipped for the camera in the same way.
            if (camera) set.SetCamera(*camera);
          });
  // A garment's settings come from the wardrobe (ItemSetsFromWardrobe.h);
  // the page item's prefab only places the component.
  types.RegisterComponent<ItemWearable>("ItemWearable");
}

}  // namespace game::scene_types
