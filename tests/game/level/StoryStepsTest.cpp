// A story playing its steps: instant chains start in one frame, last first;
// a delay holds the next step; the end of the steps photographs the story
// into a 1280 x 720 texture, opens the diary and slides the story out onto
// its page; and the goal line in the player's language.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/Interfaces.h"
#include "game/core/RenderLayers.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/UserData.h"
#include "game/level/StoryData.h"
#include "game/scripting/ScriptedItem.h"

namespace game {
namespace {

using SCRIPT_TYPE = ScriptedEvent::SCRIPT_TYPE;

// A step target that notes the frame and the order in which it was started.
class NotingPerformer : public engine::Component, public IScriptedEvent {
 public:
  // One start of a step: the name of the object that was started and the world's frame count at
  // that moment. Tests compare names for the order and frames for simultaneity.
  struct Note {
    std::string who;
    int64_t frame;
  };
  // The list belongs to the fixture and is shared by its performers, so its order is the order of
  // starts across objects. It must be set before the story starts, since OnTrigger uses the
  // pointer without a check.
  void SetNotes(std::vector<Note>* notes) { notes_ = notes; }
  void OnTrigger(const ScriptedEvent&) override {
    notes_->push_back({gameObject().name(), world().time().frameCount});
  }
  // A performer does not report its step as done, so a test that wants the next step calls
  // GetNextEvent itself.
  void CompleteEvent() override {}
  void StartJiggling() override {}

 private:
  std::vector<Note>* notes_ = nullptr;
};

// Builds a story in code instead of from a template. Performers come first, then the story's
// fields, then Wake, and AttachModel starts the steps. The tests read what happened from notes_
// and from the story itself.
class StoryStepsTest : public ::testing::Test {
 protected:
  engine::GameObject& Performer(const std::string& name) {
    engine::GameObject& object = rt_.world().CreateObject(name, &storyObject_.transform());
    object.AddComponent<NotingPerformer>().SetNotes(&notes_);
    return object;
  }
  // A null target is allowed: delays have none. Fields of ScriptedEvent not set here keep their
  // defaults.
  static ScriptedEvent Step(engine::GameObject* target, SCRIPT_TYPE type, float duration,
                            bool instant) {
    ScriptedEvent step;
    step.Target = target;
    step.ScriptType = type;
    step.Duration = duration;
    step.IsInstant = instant;
    return step;
  }
  // The story wakes, as when made from its template, once its fields are set.
  StoryData& AddStory() {
    // The object is switched off before the component is added, so that steps, camera and links
    // can still be set before the story wakes.
    storyObject_.SetActive(false);
    story_ = &storyObject_.AddComponent<StoryData>();
    return *story_;
  }
  void Wake() {
    storyObject_.SetActive(true);
    rt_.Tick();
  }
  StoryData& Story(std::vector<ScriptedEvent> steps) {
    AddStory().SetScriptedEvents(std::move(steps));
    Wake();
    return *story_;
  }
  void TickSeconds(double seconds) {
    // Counts 60 ticks to the second. Adding 0.5 rounds to the nearest tick, so a product that
    // lands just under a whole number does not lose one: 1.95 seconds gives 117 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt_.Tick();
  }

  // The runtime must stay the first member: gameWorld_ and storyObject_ are initialised from its
  // world, and members are built in the order they are declared.
  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  engine::GameObject& storyObject_ = rt_.world().CreateObject("Story1");
  // Null until AddStory has run.
  StoryData* story_ = nullptr;
  std::vector<NotingPerformer::Note> notes_;
};

// A chain runs from the current step through the first one that is not instant, here A, B and C.
// It is started backwards from C, and the index then rests on C, number 2, until the story is told
// to go on.
TEST_F(StoryStepsTest, TwoInstantStepsAndANormalOneStartInOneFrameLastFirst) {
  engine::GameObject& a = Performer("A");
  engine::GameObject& b = Performer("B");
  engine::GameObject& c = Performer("C");
  engine::GameObject& d = Performer("D");
  StoryData& story =
      Story({Step(&a, SCRIPT_TYPE::START, 1.0f, true), Step(&b, SCRIPT_TYPE::MOVE, 1.0f, true),
             Step(&c, SCRIPT_TYPE::START, 1.0f, false), Step(&d, SCRIPT_TYPE::START, 1.0f, false)});
  story.AttachModel();
  ASSERT_EQ(notes_.size(), 3u) << "the normal step holds the fourth";
  EXPECT_EQ(notes_[0].who, "C");
  EXPECT_EQ(notes_[1].who, "B");
  EXPECT_EQ(notes_[2].who, "A");
  // Frame counts do not go down, so equal first and last notes put B in the same frame too.
  EXPECT_EQ(notes_[0].frame, notes_[2].frame);
  EXPECT_EQ(story.CurrentEventIndex(), 2);
  story.GetNextEvent();
  ASSERT_EQ(notes_.size(), 4u);
  EXPECT_EQ(notes_[3].who, "D");
}

// The first wait is 117 ticks, 1.95 seconds, and the second adds 6 for 2.05. The two checks stand
// on either side of the two-second delay without depending on the exact tick.
TEST_F(StoryStepsTest, AFirstDelayOfTwoSecondsHoldsTheSecondStep) {
  engine::GameObject& second = Performer("Second");
  StoryData& story = Story({Step(nullptr, SCRIPT_TYPE::DELAY, 2.0f, false),
                            Step(&second, SCRIPT_TYPE::START, 1.0f, false)});
  story.AttachModel();
  TickSeconds(1.95);
  EXPECT_TRUE(notes_.empty());
  TickSeconds(0.1);
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0].who, "Second");
}

// Unlike a delay, a START step with no target is not ended by its duration: after twice its one
// second the index is still 0 and the next performer has not started.
TEST_F(StoryStepsTest, AStepWithoutATargetStartsNothing) {
  engine::GameObject& after = Performer("After");
  StoryData& story = Story({Step(nullptr, SCRIPT_TYPE::START, 1.0f, false),
                            Step(&after, SCRIPT_TYPE::START, 1.0f, false)});
  story.AttachModel();
  TickSeconds(2.0);
  EXPECT_TRUE(notes_.empty());
  EXPECT_EQ(story.CurrentEventIndex(), 0);
}

TEST_F(StoryStepsTest, AfterThePopupTheCurrentPropWaitsForATapWithoutItsHint) {
  engine::GameObject& sign = rt_.world().CreateObject("Sign", &storyObject_.transform());
  engine::GameObject& hint = rt_.world().CreateObject("TapHint", &sign.transform());
  // Off from the beginning, so the later check would notice if SetClickItem switched it on.
  hint.SetActive(false);
  auto& prop = sign.AddComponent<ScriptedItem>();
  engine::GameObject& after = Performer("After");
  StoryData& story = AddStory();
  story.SetScriptedEvents({Step(&sign, SCRIPT_TYPE::POPUP, 0.0f, false),
                           Step(&after, SCRIPT_TYPE::START, 1.0f, false)});
  StoryLinks links;
  // Leads from a finished step to the next one. The tap at the end of the test reaches After
  // through this link.
  links.stepCompleted = [&story] { story.GetNextEvent(); };
  story.SetLinks(links);
  Wake();
  story.AttachModel();
  EXPECT_FALSE(prop.IsClick()) << "the popup is up; the prop does not wait yet";
  story.SetClickItem();  // the popup closed in the middle of the story
  EXPECT_TRUE(prop.IsClick());
  EXPECT_FALSE(hint.activeSelf());
  // The prop is clicked directly, without a camera ray, and no tick follows, so After has to start
  // within this call.
  prop.ClickItem();
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0].who, "After");
}

TEST_F(StoryStepsTest, AttachingShowsTheDollPicture) {
  engine::GameObject& doll = rt_.world().CreateObject("Model", &storyObject_.transform());
  auto& picture = doll.AddComponent<engine::SpriteRenderer>();
  AddStory().SetModel(&picture);
  Wake();
  EXPECT_FALSE(doll.activeSelf()) << "hidden until the doll is carried in";
  story_->AttachModel();
  EXPECT_TRUE(doll.activeSelf());
}

// --- The end of the story ------------------------------------------------------------------

TEST_F(StoryStepsTest, AfterTheLastStepItsPhotoGoesIntoTheDiaryAndItSlidesOut) {
  // The photo needs a renderer. This one's 108 x 192 screen is upright and much smaller than the
  // photo, so the size checked later cannot come from the screen.
  auto render = engine::RenderSystem::CreateOffscreen({108, 192});
  ASSERT_TRUE(render) << "no offscreen renderer";
  rt_.InstallRenderSystem(std::move(render));
  engine::GameObject& photoCamera = rt_.world().CreateObject("Camera", &storyObject_.transform());
  photoCamera.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
  auto& camera = photoCamera.AddComponent<engine::Camera>();
  camera.setOrthographic(true);
  // The orthographic size is half the height, so the view is 18 units tall. At the photo's
  // 1280:720 shape it is 18 * 16 / 9 = 32 units wide, which is the 32 x 18 expected of the preview
  // sprite.
  camera.setOrthographicSize(9.0f);
  engine::GameObject& layerSwitch = rt_.world().CreateObject("Photo", &storyObject_.transform());
  engine::GameObject& previewObject = rt_.world().CreateObject("Preview", &layerSwitch.transform());
  auto& preview = previewObject.AddComponent<engine::SpriteRenderer>();
  // Stands for the live stage. It is a sibling of the layer switch, not its child, so the story
  // can hide it at the end and keep the photo.
  engine::GameObject& backdrop = rt_.world().CreateObject("Backdrop", &storyObject_.transform());

  AddStory().SetPhotoCamera(&camera);
  story_->SetScriptedEvents({Step(nullptr, SCRIPT_TYPE::DELAY, 0.5f, false)});
  story_->SetLayerSwitch(&layerSwitch.transform());
  story_->SetPreview(&preview);
  int diaries = 0;
  std::vector<glm::vec3> cameraMoves;
  StoryLinks links;
  links.initDiary = [&diaries] { ++diaries; };
  // Only the position is recorded. The completion callback is dropped, so the rest of the ending
  // must not depend on it here.
  links.moveCamera = [&cameraMoves](glm::vec3 pos, float, bool, float, std::function<void()>) {
    cameraMoves.push_back(pos);
  };
  story_->SetLinks(links);
  Wake();
  EXPECT_FALSE(camera.enabled()) << "the photo camera is normally off";

  story_->AttachModel();
  // 27 ticks, just short of the half-second delay. The 9 ticks that follow bring the total to 0.6
  // seconds, past its end.
  TickSeconds(0.45);
  EXPECT_FALSE(story_->IsOver());
  EXPECT_EQ(story_->Texture(), nullptr);
  TickSeconds(0.15);
  EXPECT_TRUE(story_->IsOver());
  ASSERT_NE(story_->Texture(), nullptr);
  EXPECT_EQ(story_->Texture()->size(), StoryData::PHOTO_SIZE);
  EXPECT_EQ(diaries, 1);
  EXPECT_FALSE(camera.enabled());
  // The layer is read from the preview, a child of the switch, so the change has to reach below
  // the switch's own object.
  EXPECT_EQ(previewObject.layer(), Configs::LAYER_3D_OVERLAY);
  ASSERT_NE(preview.sprite(), nullptr);
  EXPECT_EQ(preview.sprite()->size(), glm::vec2(32.0f, 18.0f)) << "the photo covers the stage";

  // The extra 0.1 seconds lets the slide finish, but the live stage is only checked after the
  // further wait below.
  TickSeconds(StoryData::AFTER_PHOTO_SECONDS + StoryData::MOVE_OUT_SECONDS + 0.1);
  EXPECT_NEAR(storyObject_.transform().localScale().x, StoryData::DIARY_SCALE, 1e-4f);
  EXPECT_NEAR(storyObject_.transform().position().x, StoryData::DIARY_POS.x, 1e-4f);
  EXPECT_NEAR(storyObject_.transform().position().y, StoryData::DIARY_POS.y, 1e-4f);
  ASSERT_EQ(cameraMoves.size(), 1u);
  EXPECT_EQ(cameraMoves[0], StoryData::CAMERA_HOME_POS);

  TickSeconds(StoryData::AFTER_MOVE_OUT_SECONDS);
  EXPECT_FALSE(backdrop.activeSelf()) << "the live stage goes";
  EXPECT_TRUE(layerSwitch.activeSelf()) << "its photo stays on the diary's page";
}

// No photo camera, preview or layer switch is set, so the ending must also cope without them. It
// still has to open the diary exactly once, within 6 ticks.
TEST_F(StoryStepsTest, AStoryWithoutStepsIsOverOnceTheDollIsIn) {
  auto render = engine::RenderSystem::CreateOffscreen({108, 192});
  ASSERT_TRUE(render) << "no offscreen renderer";
  rt_.InstallRenderSystem(std::move(render));
  int diaries = 0;
  StoryLinks links;
  links.initDiary = [&diaries] { ++diaries; };
  AddStory().SetLinks(links);
  Wake();
  story_->AttachModel();
  TickSeconds(0.1);
  EXPECT_TRUE(story_->IsOver());
  EXPECT_EQ(diaries, 1) << "its photo is taken and the diary opens";
}

// --- The goal line ---------------------------------------------------------------------------

struct GoalCase {
  const char* name;
  // Also the index of the player's line among the authored ones.
  int language;
  int entries;        // per-language lines authored, "line 0", "line 1", ...
  const char* shown;  // the default is "default"
  friend void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }
};

class GoalTextTest : public StoryStepsTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(GoalTextTest, IsThePlayersLanguageOrTheDefault) {
  StoryData& story = Story({});
  std::vector<std::string> lines;
  for (int i = 0; i < GetParam().entries; ++i) lines.push_back("line " + std::to_string(i));
  story.SetTextGoal("default", lines);
  // Set after the lines are stored, so the choice has to be made when GetTextGoal is called.
  UserData::SetLanguageId(GetParam().language);
  EXPECT_EQ(story.GetTextGoal(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, GoalTextTest,
                         ::testing::Values(GoalCase{"PortugueseWithThreeLines", 3, 3, "default"},
                                           GoalCase{"VietnameseWithThreeLines", 1, 3, "line 1"},
                                           GoalCase{"IndonesianWithFiveLines", 4, 5, "line 4"},
                                           GoalCase{"EnglishWithNone", 0, 0, "default"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
