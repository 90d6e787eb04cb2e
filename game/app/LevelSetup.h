#pragma once
// Puts the story level into its scene when it wakes (LevelBuilder.h): the
// level is made from the prefabs the scene names, the wardrobe catalogue,
// the doll art and the stories of the content it came from, around the
// scene's main camera. It also lets the scene's shared effects
// (ObjectsManager) sound through the sound manager, which the core they
// belong to does not know.

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/level/LevelBuilder.h"

namespace engine {
class AssetSource;
class Camera;
}  // namespace engine

namespace game {

class LevelSetup : public engine::Component {
 public:
  // The camera the level is seen through (it gets the camera controller).
  engine::Handle<engine::Camera> mainCamera;
  // What the level places; the level is not built while one is missing.
  LevelPrefabs prefabs;
  // Where the level's content comes from; set when the component is made
  // from content (the source outlives the scene).
  engine::AssetSource* assets = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription effectSounds_;
};

}  // namespace game
