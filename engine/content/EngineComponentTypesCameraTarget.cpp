/*
 * Registers the component that links a camera to a texture, with that texture as its one field.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/CameraTarget.h"

namespace engine::engine_types {

void RegisterCameraTarget(ComponentRegistry& types) {
  types.RegisterComponent<CameraTarget>("CameraTarget")
      .Field("texture", &CameraTarget::texture, &CameraTarget::setTexture);
}

}  // namespace engine::engine_types
