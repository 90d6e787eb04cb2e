#include "engine/animation/Animator.h"
#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/hand/HandAnimations.h"
#include "game/hand/HandController.h"
#include "game/hand/HandSkin.h"

namespace game::scene_types {

void RegisterHandController(engine::ComponentRegistry& types) {
  types.RegisterComponent<HandController>("HandController")
      .Field(
          "animator", [](const HandController& hand) { return hand.Animator(); },
          [](HandController& hand, engine::Animator* animator) { hand.SetAnimator(animator); })
      .Field(
          "backdrop", [](const HandController& hand) { return hand.Backdrop(); },
          [](HandController& hand, engine::GameObject* backdrop) { hand.SetBackdrop(backdrop); })
      .Field(
          "pose", [](const HandController& hand) { return hand.Pose(); },
          [](HandController& hand, engine::SpriteRenderer* pose) { hand.SetPose(pose); })
      .Field("touchLayer", &HandController::TouchLayer, &HandController::SetTouchLayer)
      // The skins and the states come from content the prefab cannot name
      // field by field: the skin set's drawings laid out as one texture each,
      // and the four clips of the hand's animation folder. The animator's own
      // set-up runs first (it comes first on the object), so the pose names
      // of the clips find the skin's drawings.
      .OnFieldsSet([](HandController& hand, engine::AssetSource& source) {
        hand.WearSkins(HandSkin::LoadSkins(&source), HandAnimations::Load(source).controller);
      });
}

}  // namespace game::scene_types
