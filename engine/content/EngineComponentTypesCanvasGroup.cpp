/*
 * Registers the canvas group for content: its alpha and two flags, for interaction and for
 * blocking raycasts, all set through the component's setters.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::engine_types {

void RegisterCanvasGroup(ComponentRegistry& types) {
  types.RegisterComponent<ui::CanvasGroup>("CanvasGroup")
      .Field("alpha", &ui::CanvasGroup::alpha, &ui::CanvasGroup::setAlpha)
      .Field("interactable", &ui::CanvasGroup::interactable, &ui::CanvasGroup::setInteractable)
      .Field("blocksRaycasts", &ui::CanvasGroup::blocksRaycasts,
             &ui::CanvasGroup::setBlocksRaycasts);
}

}  // namespace engine::engine_types
