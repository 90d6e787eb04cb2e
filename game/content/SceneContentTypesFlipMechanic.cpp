/*
 * Describes the fields of the page-flip mechanic to the registry. The skeleton root and the
 * animator are single fields, and each of the two faces adds a transform and a picture. Once the
 * fields are set, the mechanic is rigged.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/book/FlipMechanic.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterFlipMechanic(engine::ComponentRegistry& types) {
  auto& table = types.RegisterComponent<FlipMechanic>("FlipMechanic");
  table
      .Field(
          "rootSkeleton", [](const FlipMechanic& flip) { return flip.RootSkeleton(); },
          [](FlipMechanic& flip, engine::Transform* root) { flip.SetRootSkeleton(root); })
      .Field(
          "animator", [](const FlipMechanic& flip) { return flip.Animator(); },
          [](FlipMechanic& flip, engine::Animator* animator) { flip.SetAnimator(animator); });
  static constexpr const char* FACES[] = {"front", "back"};
  for (int face = 0; face < 2; ++face) {
    const std::string name = FACES[face];
    // Face 0 yields "front" and "frontPicture", face 1 "back" and "backPicture". The same index
    // goes to the accessors.
    table.Field(
        name, [face](const FlipMechanic& flip) { return flip.Face(face); },
        [face](FlipMechanic& flip, engine::Transform* side) { flip.SetFace(face, side); });
    table.Field(
        name + "Picture", [face](const FlipMechanic& flip) { return flip.FacePicture(face); },
        [face](FlipMechanic& flip, engine::SpriteRenderer* picture) {
          flip.SetFacePicture(face, picture);
        });
  }
  // Rig takes no arguments, so the parts above have to be in place before it runs.
  table.OnFieldsSet([](FlipMechanic& flip, engine::AssetSource&) { flip.Rig(); });
}

}  // namespace game::scene_types
