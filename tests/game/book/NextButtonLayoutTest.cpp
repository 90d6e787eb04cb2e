// The book's Next button is anchored to the interface canvas so that it and
// its glow stay on every screen the game's picture is fitted to: the phone
// and each desktop window's 9:16 area.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScreenFit.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/book/BookController.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"
#include "game/level/LevelBuilder.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

TEST(NextButtonLayoutTest, TheButtonAndItsGlowLieInsideEveryFittedScreen) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::GameObject& cameraObject = rt.world().CreateObject("Main Camera");
  cameraObject.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.setMain(true);
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  const BuiltLevel level =
      BuildLevel(rt.world(), camera, nullptr, testing::LoadLevelPrefabs(*resources));
  ASSERT_NE(level.book, nullptr);
  std::vector<engine::ui::RectTransform*> parts;
  engine::ui::Canvas* canvas = nullptr;
  for (engine::ui::RectTransform* rect :
       level.book->gameObject().GetComponentsInChildren<engine::ui::RectTransform>(true)) {
    const std::string& name = rect->gameObject().name();
    if (name == "NextButton" || name == "Glow" || name == "Face") parts.push_back(rect);
    if (name == "Interface") canvas = rect->gameObject().GetComponent<engine::ui::Canvas>();
  }
  ASSERT_EQ(parts.size(), 3u);
  ASSERT_NE(canvas, nullptr);

  // Windows and monitors; the screen is the 9:16 picture inside each.
  const std::vector<glm::ivec2> outputs = {{1080, 1920}, {540, 960},  {450, 950},
                                           {700, 800},   {1000, 900}, {1366, 768}};
  for (const glm::ivec2 output : outputs) {
    const glm::ivec2 screen = engine::FitPicture(output, {9, 16}).size;
    SCOPED_TRACE(::testing::Message()
                 << output.x << "x" << output.y << ", screen " << screen.x << "x" << screen.y);
    rt.screen() = engine::Screen{screen.x, screen.y};
    canvas->RefreshLayout();
    for (engine::ui::RectTransform* part : parts) {
      SCOPED_TRACE(part->gameObject().name());
      // An overlay canvas's world space is the screen in pixels.
      for (const glm::vec3& corner : part->GetWorldCorners()) {
        EXPECT_GE(corner.x, 0.0f);
        EXPECT_GE(corner.y, 0.0f);
        EXPECT_LE(corner.x, static_cast<float>(screen.x));
        EXPECT_LE(corner.y, static_cast<float>(screen.y));
      }
    }
  }
}

}  // namespace
}  // namespace game
