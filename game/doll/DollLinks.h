#pragma once
// What a doll asks of the parts of the game around it that it does not own:
// where her photos go. The level controller and the battle fill these in
// when they place a doll; every one may stay empty (the photo goes nowhere).

#include <functional>
#include <memory>

namespace engine {
class RenderTexture;
}

namespace game {

struct DollLinks {
  // The photo of the finished doll has been taken (and written).
  std::function<void(std::shared_ptr<engine::RenderTexture>)> setModelScreenShot;
  // The photo of the mid-story doll has been taken.
  std::function<void(std::shared_ptr<engine::RenderTexture>)> setModelScreenShotMidStory;
};

}  // namespace game
