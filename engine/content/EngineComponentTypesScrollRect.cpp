/*
 * Registers the ScrollMovement names, then the ScrollRect component whose movement field has that
 * type. Each field pairs a getter with a setter, so a clone receives its values through the same
 * setters that content uses.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::engine_types {

void RegisterScrollRect(ComponentRegistry& types) {
  // These are the spellings content uses for movement. EnumTable::Find compares them exactly, so
  // "elastic" does not match "Elastic".
  types.RegisterEnum<ui::ScrollMovement>("ScrollMovement",
                                         {{"Elastic", ui::ScrollMovement::Elastic},
                                          {"Clamped", ui::ScrollMovement::Clamped},
                                          {"Unrestricted", ui::ScrollMovement::Unrestricted}});

  // content and viewport are declared first, so they are set before the scrolling options.
  types.RegisterComponent<ui::ScrollRect>("ScrollRect")
      .Field("content", &ui::ScrollRect::content, &ui::ScrollRect::setContent)
      .Field("viewport", &ui::ScrollRect::viewport, &ui::ScrollRect::setViewport)
      .Field("horizontal", &ui::ScrollRect::horizontal, &ui::ScrollRect::setHorizontal)
      .Field("vertical", &ui::ScrollRect::vertical, &ui::ScrollRect::setVertical)
      .Field("movement", &ui::ScrollRect::movement, &ui::ScrollRect::setMovement)
      .Field("elasticity", &ui::ScrollRect::elasticity, &ui::ScrollRect::setElasticity)
      .Field("inertia", &ui::ScrollRect::inertia, &ui::ScrollRect::setInertia)
      .Field("decelerationRate", &ui::ScrollRect::decelerationRate,
             &ui::ScrollRect::setDecelerationRate);
}

}  // namespace engine::engine_types
