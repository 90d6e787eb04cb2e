// The first story as the game has it: made from its template in the real
// main scene, slid in with a doll photo, and played to its end with taps
// through the main camera's ray on the props that wait. Every step plays,
// the taps do what the story says (the basket opens, the kite flies) and the
// story ends in its photo, 1280 x 720, which opens the diary.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ScriptedEvent.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/scripting/ScriptedItem.h"
#include "game/selection/SelectModel.h"
#include "tests/game/level/MainSceneStartup.h"

namespace game::testing {
namespace {

class StoryOnStageTest : public MainSceneStartup {
 protected:
  void SetUp() override {
    MainSceneStartup::SetUp();
    if (IsSkipped()) return;
    auto render = engine::RenderSystem::CreateOffscreen({108, 192});
    ASSERT_TRUE(render) << "no offscreen renderer";
    rt_.InstallRenderSystem(std::move(render));
    Frames(60);
    log_.appOpenFinished();
    Frames(120);
    level_ = GameController::Instance();
    ASSERT_NE(level_, nullptr);
    // Doll selection would take the taps meant for the story.
    if (SelectModel* selection = level_->GetSelectModel()) selection->gameObject().SetActive(false);
  }

  engine::GameObject& Prop(const char* path) {
    return story_->transform().Find(path)->gameObject();
  }

  // A press and its release on what the main camera shows at `world`.
  void TapAt(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::Main(rt_.world());
    ASSERT_NE(camera, nullptr);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    rt_.input().FeedPress({screen.x, screen.y});
    Frames(1);
    rt_.input().FeedRelease({screen.x, screen.y});
    Frames(1);
  }

  GameController* level_ = nullptr;
  StoryData* story_ = nullptr;
};

TEST_F(StoryOnStageTest, TheFirstStoryPlaysToItsPhotoWithTwoTaps) {
  story_ = StoryLoader().Create(1, rt_.world(), &level_->transform());
  ASSERT_NE(story_, nullptr);
  story_->transform().setLocalPosition(GameController::STORY_POS);
  const size_t stepCount = story_->ScriptedEvents().size();
  ASSERT_GT(stepCount, 0u);
  int diaries = 0;
  StoryLinks links;
  links.stepCompleted = [this] { story_->GetNextEvent(); };
  links.initDiary = [&diaries] { ++diaries; };
  story_->SetLinks(links);
  story_->SetModelPhoto(engine::Texture::FromImage(engine::Image(106, 204, {230, 170, 180, 255})));

  bool movedIn = false;
  story_->MoveIn([&movedIn] { movedIn = true; });
  Frames(static_cast<int>(StoryData::MOVE_IN_SECONDS * 60) + 2);
  ASSERT_TRUE(movedIn);
  EXPECT_EQ(story_->transform().position(), StoryData::STAGE_POS);
  story_->AttachModel();
  EXPECT_TRUE(Prop("Model").activeSelf());

  // Play on, tapping whatever waits for a tap, until the story is over.
  std::set<int> stepsSeen;
  std::vector<std::string> tapped;
  for (int frame = 0; frame < 60 * 60 && !story_->IsOver(); ++frame) {
    stepsSeen.insert(story_->CurrentEventIndex());
    const ScriptedEvent& step = story_->ScriptedEvents()[story_->CurrentEventIndex()];
    engine::GameObject* target = step.Target.get();
    auto* prop = target ? target->GetComponent<ScriptedItem>() : nullptr;
    if (prop && prop->IsClick()) {
      tapped.push_back(target->name());
      TapAt(target->transform().position());
      ASSERT_FALSE(prop->IsClick()) << "the tap on " << target->name() << " reached it";
    } else {
      Frames(1);
    }
  }
  ASSERT_TRUE(story_->IsOver());
  EXPECT_EQ(tapped, (std::vector<std::string>{"Basket", "Kite"}));
  // Every step the story waited for was the current one for a while; the
  // instant ones went by at once.
  for (size_t i = 0; i < stepCount; ++i) {
    if (story_->ScriptedEvents()[i].IsInstant) continue;
    EXPECT_TRUE(stepsSeen.count(static_cast<int>(i))) << "step " << i;
  }

  // What the steps left on stage.
  engine::GameObject& basket = Prop("Stage/Basket");
  EXPECT_EQ(basket.GetComponent<engine::SpriteRenderer>()->sprite(),
            Prop("Stage/Basket/Replacement").GetComponent<engine::SpriteRenderer>()->sprite());
  EXPECT_NEAR(basket.transform().localPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(Prop("Stage/Kite").transform().localPosition().y, 5.0f, 1e-3f);
  EXPECT_NEAR(Prop("Stage/Misc/Puppy").transform().localPosition().x, 7.5f, 1e-3f);
  EXPECT_FALSE(Prop("Stage/Misc/Butterfly").activeSelf()) << "faded out at the end";
  EXPECT_FLOAT_EQ(Prop("Stage/Misc/Blanket").GetComponent<engine::SpriteRenderer>()->color().w,
                  1.0f);

  // The photo, the diary and the slide out.
  Frames(3);
  ASSERT_NE(story_->Texture(), nullptr);
  EXPECT_EQ(story_->Texture()->size(), glm::ivec2(1280, 720));
  EXPECT_EQ(diaries, 1);
  Frames(static_cast<int>((StoryData::AFTER_PHOTO_SECONDS + StoryData::MOVE_OUT_SECONDS) * 60) + 5);
  EXPECT_NEAR(story_->transform().localScale().x, StoryData::DIARY_SCALE, 1e-4f);
  EXPECT_NEAR(story_->transform().position().x, StoryData::DIARY_POS.x, 1e-3f);
}

}  // namespace
}  // namespace game::testing
