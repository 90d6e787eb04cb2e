/*
 * Registers ui::RectMask as a component that content can name, declaring no fields here.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/RectMask.h"

namespace engine::engine_types {

void RegisterRectMask(ComponentRegistry& types) {
  types.RegisterComponent<ui::RectMask>("RectMask");
}

}  // namespace engine::engine_types
