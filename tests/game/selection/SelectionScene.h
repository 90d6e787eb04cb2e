#pragma once
// A small doll-selection scene for tests: the game's camera, a level
// controller and the selection screen from its prefab with three sheets,
// each carrying a bare doll. Nothing is drawn; ray casts and the pointer
// work as in the game.

#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"
#include "game/selection/SelectionScreen.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game::test {

class SelectionScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& cameraObject = rt_.world().CreateObject("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->setFieldOfView(50.0f);
    camera_->setMain(true);

    controller_ = &rt_.world().CreateObject("GameController").AddComponent<GameController>();
    controller_->SetCameraMove(
        [this](const glm::vec3& p, float, bool, float, std::function<void()> arrived) {
          cameraMoves_.push_back(p);
          if (arrived) arrived();
        });

    SelectionScreenSetup setup;
    setup.makeDoll = [this](int index, engine::Transform& parent) {
      engine::GameObject& doll = rt_.world().CreateObject("Doll" + std::to_string(index), &parent);
      return &doll.AddComponent<ModelController>();
    };
    select_ =
        testing::PlacePrefab<SelectModel>(*resources_, rt_.world(), "Prefabs/SelectionScreen");
    ASSERT_NE(select_, nullptr);
    PrepareSelectionScreen(*select_, setup);
    select_->SetCameraMove([this](const glm::vec3& p) { cameraMoves_.push_back(p); });
    controller_->SetSelectModel(select_);
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt_.Tick();
  }
  void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60.0 + 0.5)); }

  // Opens the screen and waits until the sheets have dropped in and drift.
  void OpenScreen() {
    controller_->ShowSelectModel();
    TickSeconds(1.5);
    ASSERT_EQ(select_->Sheets().size(), 3u);
  }

  PaperTear& Sheet(int index) { return *select_->Sheets().at(static_cast<size_t>(index)).get(); }

  glm::vec2 ScreenPointOf(const glm::vec3& world) const {
    return glm::vec2(camera_->WorldToScreenPoint(world));
  }

  // A finger tap: pressed on one frame, let go on the next.
  void TapAt(glm::vec2 screen) {
    rt_.input().FeedPress(screen);
    Tick();
    rt_.input().FeedRelease(screen);
    Tick();
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  std::unique_ptr<engine::Resources> resources_ = testing::MakeGameResources();
  engine::Camera* camera_ = nullptr;
  GameController* controller_ = nullptr;
  SelectModel* select_ = nullptr;
  std::vector<glm::vec3> cameraMoves_;
};

}  // namespace game::test
