#pragma once
// Builds the on-screen hand and the tutorial pointer from their art, the way
// a scene template would (and can be swapped for one later):
//
//   Camera
//   ├── Hand (HandController, Animator)      rests below the view
//   │   ├── Backdrop                         shown while carrying
//   │   └── Pose                             the pose drawing, skin material
//   └── TouchSurface                         what the touch ray hits
//   TutorialHand (TutorialHand)              hidden until a lesson
//   ├── Ring                                 the touch mark under the fingertip
//   └── Pointer                              the pointing hand, skin material

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimatorController;
class AssetSource;
class Camera;
class Material;
class Sprite;
class Texture;
class World;
}  // namespace engine

namespace game {

class HandController;
class TutorialHand;

struct HandArt {
  // Hand skins (see HandSkin); the first is worn until the scene object
  // manager picks another. May be empty: the hands are then invisible.
  std::vector<std::shared_ptr<engine::Texture>> skins;
  std::shared_ptr<engine::Sprite> backdrop;
  // The touch mark under the tutorial pointer's fingertip.
  std::shared_ptr<engine::Sprite> touchRing;
  std::shared_ptr<const engine::AnimatorController> animations;

  // The skins, the pictures and the animations from `source` (null: none).
  static HandArt Load(engine::AssetSource* source);
  // The pictures Load names, for the start-up check of required content.
  static std::vector<std::string> PicturePaths();
};

class HandBuilder {
 public:
  HandBuilder() = delete;

  // The render layer of the touch surface: only the hand's ray looks at it.
  static constexpr int TOUCH_SURFACE_LAYER = 12;
  // Sorting orders: above the pages, the doll and what the hand carries.
  static constexpr int BACKDROP_ORDER = 980;
  static constexpr int POSE_ORDER = 1000;
  static constexpr int POINTER_ORDER = 1100;

  struct BuiltHand {
    HandController* hand = nullptr;
    // The material the skin goes on (its "_MainTex").
    std::shared_ptr<engine::Material> skinMaterial;
  };
  // `skinMaterial`: the material to wear (the scene object manager's hand
  // material, so that its skin draw reaches this hand); a new one when null.
  static BuiltHand BuildHand(engine::World& world, engine::Camera& camera, const HandArt& art,
                             std::shared_ptr<engine::Material> skinMaterial = nullptr);

  struct BuiltTutorialHand {
    TutorialHand* tutorialHand = nullptr;
    std::shared_ptr<engine::Material> skinMaterial;
  };
  static BuiltTutorialHand BuildTutorialHand(
      engine::World& world, const HandArt& art,
      std::shared_ptr<engine::Material> skinMaterial = nullptr);
};

}  // namespace game
