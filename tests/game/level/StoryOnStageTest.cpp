// Stories 1-3 as the game has them: made from their templates in the real
// main scene, slid in with a doll photo, and played to their end with taps
// through the main camera's ray on the props that wait (and the friend's
// dress-up answered with her photo). Every step plays, the taps do what the
// story says (the basket opens, the kite flies) and each story ends in its
// photo, 1280 x 720, which opens the diary.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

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
    engine::Transform* found = story_->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->gameObject() : story_->gameObject();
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

struct StoryCase {
  int story;
  std::vector<std::string> taps;  // the props that wait, in order
  friend void PrintTo(const StoryCase& c, std::ostream* os) { *os << "Story" << c.story; }
};

class StoryPlayTest : public StoryOnStageTest, public ::testing::WithParamInterface<StoryCase> {
 protected:
  // Makes the story, slides it in with a doll photo and plays it to its end,
  // tapping what waits; the names of the props tapped, in order.
  std::vector<std::string> PlayToTheEnd(int storyId) {
    story_ = StoryLoader().Create(storyId, rt_.world(), &level_->transform());
    if (story_ == nullptr) {
      ADD_FAILURE() << "story " << storyId << " was not made";
      return {};
    }
    story_->transform().setLocalPosition(GameController::STORY_POS);
    StoryLinks links;
    links.stepCompleted = [this] { story_->GetNextEvent(); };
    links.initDiary = [this] { ++diaries_; };
    links.dressUpMidStory = [this] {
      story_->SetFriendPhoto(Photo({170, 200, 230, 255}));
      story_->AttachModelStoryMid(true);
      story_->GetNextEvent();
    };
    story_->SetLinks(links);
    story_->SetModelPhoto(Photo({230, 170, 180, 255}));

    bool movedIn = false;
    story_->MoveIn([&movedIn] { movedIn = true; });
    Frames(static_cast<int>(StoryData::MOVE_IN_SECONDS * 60) + 2);
    EXPECT_TRUE(movedIn);
    EXPECT_EQ(story_->transform().position(), StoryData::STAGE_POS);
    story_->AttachModel();
    EXPECT_TRUE(Prop("Model").activeSelf());

    std::vector<std::string> tapped;
    for (int frame = 0; frame < 60 * 60 && !story_->IsOver(); ++frame) {
      stepsSeen_.insert(story_->CurrentEventIndex());
      const ScriptedEvent& step = story_->ScriptedEvents()[story_->CurrentEventIndex()];
      engine::GameObject* target = step.Target.get();
      auto* prop = target ? target->GetComponent<ScriptedItem>() : nullptr;
      if (prop && prop->IsClick()) {
        tapped.push_back(target->name());
        TapAt(target->transform().position());
        EXPECT_FALSE(prop->IsClick()) << "the tap on " << target->name() << " reached it";
      } else {
        Frames(1);
      }
    }
    return tapped;
  }

  static std::shared_ptr<engine::Texture> Photo(engine::Rgba8 color) {
    return engine::Texture::FromImage(engine::Image(106, 204, color));
  }

  int diaries_ = 0;
  std::set<int> stepsSeen_;
};

TEST_P(StoryPlayTest, PlaysEveryStepToItsPhotoWithTheTapsOfTheStory) {
  EXPECT_EQ(PlayToTheEnd(GetParam().story), GetParam().taps);
  ASSERT_TRUE(story_ && story_->IsOver());
  // Every step the story waited for was the current one for a while; the
  // instant ones went by at once.
  const std::vector<ScriptedEvent>& steps = story_->ScriptedEvents();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].IsInstant) {
      EXPECT_TRUE(stepsSeen_.count(static_cast<int>(i))) << "step " << i;
    }
  }
  // A prop whose tap replaces its picture keeps the new one.
  for (const std::string& name : GetParam().taps) {
    const engine::GameObject& prop = Prop(("Stage/" + name).c_str());
    const auto* item = prop.GetComponent<ScriptedItem>();
    if (item->EventType() != ScriptedItem::EVENT_TYPE::REPLACE) continue;
    EXPECT_EQ(prop.GetComponent<engine::SpriteRenderer>()->sprite(), item->SprReplace()->sprite())
        << name;
  }

  // The photo, the diary and the slide out.
  Frames(3);
  ASSERT_NE(story_->Texture(), nullptr);
  EXPECT_EQ(story_->Texture()->size(), glm::ivec2(1280, 720));
  EXPECT_EQ(diaries_, 1);
  Frames(static_cast<int>((StoryData::AFTER_PHOTO_SECONDS + StoryData::MOVE_OUT_SECONDS) * 60) + 5);
  EXPECT_NEAR(story_->transform().localScale().x, StoryData::DIARY_SCALE, 1e-4f);
  EXPECT_NEAR(story_->transform().position().x, StoryData::DIARY_POS.x, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryPlayTest,
                         ::testing::Values(StoryCase{1, {"Basket", "Kite"}},
                                           StoryCase{2, {"Cake", "Gift"}},
                                           StoryCase{3, {"RaincoatRack", "Umbrella"}}),
                         [](const auto& testCase) {
                           return "Story" + std::to_string(testCase.param.story);
                         });

// What the picnic's steps leave on stage.
TEST_F(StoryPlayTest, ThePicnicEndsWithTheBasketOpenAndTheKiteUp) {
  PlayToTheEnd(1);
  EXPECT_NEAR(Prop("Stage/Basket").transform().localPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(Prop("Stage/Kite").transform().localPosition().y, 5.0f, 1e-3f);
  EXPECT_NEAR(Prop("Stage/Misc/Puppy").transform().localPosition().x, 7.5f, 1e-3f);
  EXPECT_FALSE(Prop("Stage/Misc/Butterfly").activeSelf()) << "faded out at the end";
  EXPECT_FLOAT_EQ(Prop("Stage/Misc/Blanket").GetComponent<engine::SpriteRenderer>()->color().w,
                  1.0f);
}

// The friend of the rainy story stands in the stage once dressed.
TEST_F(StoryPlayTest, TheRainyStoryShowsTheDressedFriendInsteadOfHerPlaceholder) {
  PlayToTheEnd(3);
  engine::GameObject& friendDoll = Prop("Friend");
  EXPECT_TRUE(friendDoll.activeSelf());
  EXPECT_NE(friendDoll.GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  EXPECT_EQ(friendDoll.transform().localScale(), glm::vec3(StoryData::FRIEND_SCALE));
  EXPECT_FALSE(Prop("Friend/Placeholder").activeSelf());
}

}  // namespace
}  // namespace game::testing
