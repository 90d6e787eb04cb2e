/*
 * Registers MainCameraFit with three fields bound straight to data members, so a loaded value is
 * written in place without passing through a setter.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/app/MainCameraFit.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterMainCameraFit(engine::ComponentRegistry& types) {
  types.RegisterComponent<MainCameraFit>("MainCameraFit")
      .Field("fieldOfView", &MainCameraFit::fieldOfView)
      .Field("tallFieldOfView", &MainCameraFit::tallFieldOfView)
      .Field("phoneAspect", &MainCameraFit::phoneAspect);
}

}  // namespace game::scene_types
