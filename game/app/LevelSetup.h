#pragma once
// Puts the story level into its scene when it wakes (LevelBuilder.h): the
// level is made from the wardrobe catalogue, the doll art and the stories
// of the content folder it came from, around the scene's main camera.

#include <filesystem>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class LevelSetup : public engine::Component {
 public:
  // The camera the level is seen through (it gets the camera controller).
  engine::Handle<engine::Camera> mainCamera;
  // The cooked content the level reads; set when the component is made
  // from content.
  std::filesystem::path contentFolder;

 protected:
  void Awake() override;
};

}  // namespace game
