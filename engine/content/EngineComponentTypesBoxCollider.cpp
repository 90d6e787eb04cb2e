/*
 * Registers the box collider for content, with its center, size and trigger flag stored through
 * the component's setters.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/physics/BoxCollider.h"

namespace engine::engine_types {

void RegisterBoxCollider(ComponentRegistry& types) {
  // The content key "isTrigger" maps to setTrigger.
  types.RegisterComponent<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center, &BoxCollider::setCenter)
      .Field("size", &BoxCollider::size, &BoxCollider::setSize)
      .Field("isTrigger", &BoxCollider::isTrigger, &BoxCollider::setTrigger);
}

}  // namespace engine::engine_types
