/*
 * Registers the interface event system for content, with its drag threshold as the one field.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/EventSystem.h"

namespace engine::engine_types {

void RegisterEventSystem(ComponentRegistry& types) {
  types.RegisterComponent<ui::EventSystem>("EventSystem")
      .Field("dragThreshold", &ui::EventSystem::dragThreshold, &ui::EventSystem::setDragThreshold);
}

}  // namespace engine::engine_types
