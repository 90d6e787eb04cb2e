/*
 * Registers the canvas scaler for content, with the resolution a layout is made for and the weight
 * between matching width and height.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::engine_types {

void RegisterCanvasScaler(ComponentRegistry& types) {
  types.RegisterComponent<ui::CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &ui::CanvasScaler::referenceResolution,
             &ui::CanvasScaler::setReferenceResolution)
      .Field("matchWidthOrHeight", &ui::CanvasScaler::matchWidthOrHeight,
             &ui::CanvasScaler::setMatchWidthOrHeight);
}

}  // namespace engine::engine_types
