// The level as the main scene gets it: its pieces are linked, so the book's
// Next button continues the level and the level opens its own selection.

#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/book/BookController.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/level/GameController.h"
#include "game/level/LevelBuilder.h"
#include "game/selection/SelectModel.h"
#include "game/wardrobe/ItemSets.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

TEST(LevelBuilderTest, TheLevelsPiecesAreWiredTogether) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::GameObject& cameraObject = rt.world().CreateObject("Main Camera");
  cameraObject.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.setMain(true);

  // The pieces from their prefabs, but no wardrobe and no stories: every
  // piece is there all the same.
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  const BuiltLevel level =
      BuildLevel(rt.world(), camera, nullptr, testing::LoadLevelPrefabs(*resources));
  ASSERT_NE(level.controller, nullptr);
  ASSERT_NE(level.book, nullptr);
  ASSERT_NE(level.hand, nullptr);
  ASSERT_NE(level.tutorialHand, nullptr);
  EXPECT_EQ(level.hand->transform().parent(), &cameraObject.transform())
      << "the hand rests under the main camera";
  ASSERT_NE(level.selection, nullptr);
  EXPECT_NE(cameraObject.GetComponent<CameraController>(), nullptr);
  EXPECT_EQ(level.controller->FashionBook(), level.book);
  EXPECT_EQ(level.controller->GetSelectModel(), level.selection);

  level.controller->ShowSelectModel();
  EXPECT_TRUE(level.selection->gameObject().activeSelf());

  engine::ui::Button* next = nullptr;
  for (engine::ui::Button* button :
       level.book->gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
    if (button->gameObject().name() == "NextButton") next = button;
  }
  ASSERT_NE(next, nullptr);
  level.book->ShowBook(false);
  ASSERT_TRUE(level.hand->Interactable());
  next->onClick().Invoke();
  EXPECT_EQ(level.controller->CurrentStep(), 2);
  EXPECT_FALSE(level.hand->Interactable()) << "with the book gone the hand ignores presses";
}

}  // namespace
}  // namespace game
