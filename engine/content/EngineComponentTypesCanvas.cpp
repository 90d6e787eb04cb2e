/*
 * Registers the canvas and its render mode enum, then adds the sorting fields it shares with other
 * renderable components. The default font goes through FontCodec.
 */
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/EngineComponentTypesSharedFields.h"
#include "engine/content/FontAsset.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::engine_types {

void RegisterCanvas(ComponentRegistry& types) {
  // Registered first because the "renderMode" field below uses it.
  types.RegisterEnum<ui::CanvasRenderMode>("CanvasRenderMode",
                                           {{"ScreenOverlay", ui::CanvasRenderMode::ScreenOverlay},
                                            {"ScreenCamera", ui::CanvasRenderMode::ScreenCamera},
                                            {"WorldSpace", ui::CanvasRenderMode::WorldSpace}});

  // Held by reference so that AddSortingFields extends the registered table itself and not a copy.
  auto& canvas =
      types.RegisterComponent<ui::Canvas>("Canvas")
          .Field("renderMode", &ui::Canvas::renderMode, &ui::Canvas::setRenderMode)
          .Field("worldCamera", &ui::Canvas::worldCamera, &ui::Canvas::setWorldCamera)
          .Field("planeDistance", &ui::Canvas::planeDistance, &ui::Canvas::setPlaneDistance)
          .Field("defaultFont", &ui::Canvas::defaultFont, &ui::Canvas::setDefaultFont, FontCodec{});
  AddSortingFields(canvas);
}

}  // namespace engine::engine_types
