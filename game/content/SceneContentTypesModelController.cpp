#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/doll/ModelController.h"

namespace game::scene_types {

void RegisterModelController(engine::ComponentRegistry& types) {
  types.RegisterComponent<ModelController>("ModelController")
      .Field(
          "body", [](const ModelController& doll) { return doll.Model(); },
          [](ModelController& doll, engine::SpriteRenderer* body) { doll.SetModel(body); })
      .Field(
          "previewBattle", [](const ModelController& doll) { return doll.PreviewBattle(); },
          [](ModelController& doll, engine::SpriteRenderer* preview) {
            doll.SetPreviewBattle(preview);
          })
      .Field(
          "photoCamera", [](const ModelController& doll) { return doll.Cam(); },
          [](ModelController& doll, engine::Camera* camera) { doll.SetCam(camera); })
      // The photo's framing is read off the camera, whose own fields are set
      // after the doll's (it lies deeper in the prefab); and every doll has a
      // picture of her own.
      .OnFieldsSet([](ModelController& doll, engine::AssetSource&) {
        doll.SetCam(doll.Cam());
        doll.SetTargetTexture(engine::RenderTexture::Create(ModelController::PHOTO_SIZE));
      });
}

}  // namespace game::scene_types
