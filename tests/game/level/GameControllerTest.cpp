// The level controller from the start of the main scene to the photo of the
// first doll: opening doll selection from the application manager's hook,
// the story of the level, routing finished dialog steps, and the first
// level's continue button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "engine/content/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/ui/UIManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/selection/SelectionScene.h"

namespace game::test {
namespace {

// Runs the level controller in a bare world, first alone to map levels to stories, then with a
// selection screen, dolls and stories written as JSON into a temporary folder. Most tests bring
// the controller to a point in the level by choosing a doll or loading a story, and let time pass
// with ticks. They then check the step number, the recorded camera moves and the keys left in the
// store. The hook test builds its own world instead, because there the application manager has to
// exist before the controller.
struct StoryIdCase {
  int level;
  int story;
  // GoogleTest prints the parameter of a failed case through this function, found by its name and
  // argument type; without it the raw bytes would appear.
  friend void PrintTo(const StoryIdCase& c, std::ostream* os) { *os << "level " << c.level; }
};

class StoryIdTest : public ::testing::TestWithParam<StoryIdCase> {};

TEST_P(StoryIdTest, LevelsCycleThroughTheTenStories) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  UserData::SetCurrentLevel(GetParam().level);
  GameController& controller = rt.world().CreateObject("Level").AddComponent<GameController>();
  EXPECT_EQ(controller.GetStoryId(), GetParam().story);
}

// Level 11 starts the cycle over at story 1. Cycling alone would turn 23 into story 3; the
// expected 1 shows that a level out of range is corrected before the story is worked out.
INSTANTIATE_TEST_SUITE_P(Levels, StoryIdTest,
                         ::testing::Values(StoryIdCase{1, 1}, StoryIdCase{10, 10},
                                           StoryIdCase{11, 1},
                                           // A damaged store: the nearest valid level.
                                           StoryIdCase{23, 1}, StoryIdCase{0, 1},
                                           StoryIdCase{-4, 1}));

// Adds stories to the selection scene. Tests that need none simply leave out UseStories and play
// the level without one.
class GameControllerTest : public SelectionScene {
 protected:
  // Story 1 as a template whose StoryData holds these fields (and a goal
  // line in every language unless they give their own).
  void UseStories(const std::string& storyFields) {
    std::filesystem::create_directories(stories_ / "Stories");
    // The search is for the longer name, so a story that gives only _textGoal still receives the
    // default lines, one for each of the five languages. Adding them to a story with its own
    // _textGoalData would put the same key into the object twice.
    const bool ownGoal = storyFields.find("_textGoalData") != std::string::npos;
    std::ofstream(stories_ / "Stories/Story1.json")
        << R"({ "components": [ { "type": "StoryData", )"
        << (ownGoal ? "" : R"("_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], )") << storyFields
        << " } ] }";
    // The story types are registered before the loader receives the resources, so that "StoryData"
    // is known when Story1.json is read. The loader works on a plain pointer; resources_ keeps the
    // ownership.
    resources_ = std::make_unique<engine::Resources>(engine::ResourcesOptions{stories_.path()});
    RegisterStoryContentTypes(resources_->types());
    controller_->SetStoryLoader(std::make_shared<StoryLoader>(resources_.get()));
  }
  // Stands before resources_ so that the folder is removed only after the resources reading from
  // it are gone.
  TempFolder stories_;
  std::unique_ptr<engine::Resources> resources_;
};

TEST_F(GameControllerTest, TheFirstLevelLoadsItsStoryAboveTheView) {
  UseStories(R"("_wearableSets": ["picnic", "party"], "_textGoal": "Picnic")");
  // The stories have to be in place before this tick, after which the controller has its story.
  Tick();
  StoryData* story = controller_->CurrentStory();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->gameObject().name(), "Story1");
  EXPECT_EQ(story->transform().localPosition(), GameController::STORY_POS);
  EXPECT_EQ(controller_->CurrentStep(), 1);
  ASSERT_FALSE(cameraMoves_.empty());
  EXPECT_EQ(cameraMoves_.back(), GameController::CAM_STORY_POS);
}

TEST_F(GameControllerTest, TheStorysPagesComeFromTheWardrobeInOrder) {
  UseStories(R"("_wearableSets": ["picnic", "unknown", "party"])");
  std::vector<int> positions;
  controller_->SetItemSetLookup(
      [&positions](std::string_view id, int position) -> std::optional<ItemSetSource> {
        // Noted before the unknown set is turned down, so the list holds every question asked. The
        // position is the place in the story's own list: "party" is asked for with 2, although it
        // ends up as the second page.
        positions.push_back(position);
        if (id == "unknown") return std::nullopt;
        return ItemSetSource{std::string(id), nullptr};
      });
  Tick();
  const std::vector<ItemSetSource> pages = controller_->StoryWearableSets();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].name, "picnic");
  EXPECT_EQ(pages[1].name, "party");
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2}));
}

TEST_F(GameControllerTest, LoadingAgainReplacesTheStory) {
  UseStories(R"("_wearableSets": ["picnic", "party"])");
  Tick();
  // A handle turns false once its object is destroyed, which lets the test ask about the old
  // story; a plain pointer could not be examined any more.
  engine::Handle<StoryData> first(controller_->CurrentStory());
  controller_->LoadStory();
  Tick();
  EXPECT_FALSE(first);
  EXPECT_NE(controller_->CurrentStory(), nullptr);
}

TEST(GameControllerHookTest, TheApplicationManagersHookOpensDollSelection) {
  // The manager lives before the main scene, as it does in the game.
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::GameObject& managers = rt.world().CreateObject("GameManager");
  GameManager& manager = managers.AddComponent<GameManager>();
  GameController& controller = rt.world().CreateObject("Level").AddComponent<GameController>();
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  auto* screen =
      testing::PlacePrefab<SelectModel>(*resources, rt.world(), "Prefabs/SelectionScreen");
  ASSERT_NE(screen, nullptr);
  PrepareSelectionScreen(*screen, {});
  SelectModel& select = *screen;
  // The controller needs its screen before the hook fires, since the hook opens whatever selection
  // it has been given.
  controller.SetSelectModel(&select);
  ASSERT_FALSE(select.gameObject().activeSelf());

  manager.OnShowSelectModel().Invoke();
  EXPECT_TRUE(select.gameObject().activeSelf());
  // Half a second of frames: the screen is active at once, but its three sheets and the readiness
  // to select are checked only after it has had time to open.
  for (int i = 0; i < 30; ++i) rt.Tick();
  EXPECT_TRUE(select.IsCheckSelect());
  EXPECT_EQ(select.Sheets().size(), 3u);
}

TEST_F(GameControllerTest, NoStoryIsInProgressWhileTheFirstDollIsDressed) {
  UseStories(R"("_wearableSets": ["picnic", "party"])");
  Tick();
  EXPECT_FALSE(controller_->CheckDoneStory());
}

TEST_F(GameControllerTest, ChoosingADollStartsTheLevel) {
  engine::GameObject& dollObject = rt_.world().CreateObject("Doll");
  ModelController& doll = dollObject.AddComponent<ModelController>();
  controller_->OnPlayerSelectDoll(&doll);

  EXPECT_EQ(controller_->CurrentModel(), &doll);
  // The fallbacks are 0, so a key that was never written fails the check.
  EXPECT_EQ(rt_.store().GetInt(Configs::KEY_IS_PLAYED, 0), 1);
  EXPECT_EQ(rt_.store().GetInt("Start_Story_1", 0), 1);
  EXPECT_EQ(UserData::LastScene(), 1);
  EXPECT_EQ(UserData::StoryConsecutive(), 1);
  EXPECT_EQ(cameraMoves_.back(), GameController::CAM_STORY_POS);
}

TEST_F(GameControllerTest, OnTheFirstLevelContinueGoesStraightToThePhoto) {
  engine::GameObject& dollObject = rt_.world().CreateObject("Doll");
  ModelController& doll = dollObject.AddComponent<ModelController>();
  controller_->OnPlayerSelectDoll(&doll);
  // Gives the start of the level time to run before the continue button is pressed.
  TickSeconds(0.6);

  controller_->ProgressStory();
  EXPECT_EQ(controller_->CurrentStep(), 2);
  EXPECT_EQ(rt_.store().GetInt(Configs::KEY_FIRST_FINISH_DOLL, 0), 1);
  // Her place and size are checked now because the photo that follows hides her. The camera pose
  // lasts only until the level gets the picture back.
  TickSeconds(1.1);
  EXPECT_EQ(doll.transform().position(), GameController::DOLL_PHOTO_POS);
  EXPECT_FLOAT_EQ(doll.transform().localScale().x, GameController::DOLL_PHOTO_SCALE);
  // Her photo is taken over the next frames and handed back to the level,
  // which hides her; the level counts the photo's level for the doll house.
  TickSeconds(0.2);
  EXPECT_NE(controller_->ModelScreenShot(), nullptr);
  EXPECT_FALSE(dollObject.activeSelf());
  EXPECT_EQ(UserData::CaptureDoll(), 1);
}

TEST_F(GameControllerTest, ASecondContinuePressPhotographsTheDollOnce) {
  engine::GameObject& dollObject = rt_.world().CreateObject("Doll");
  ModelController& doll = dollObject.AddComponent<ModelController>();
  controller_->OnPlayerSelectDoll(&doll);
  TickSeconds(0.6);
  int photos = 0;
  // Counts finished photos through the level's own event; the step number alone stays at 2 and
  // would not reveal a second picture.
  engine::Subscription counted =
      controller_->OnModelPhotographed().Subscribe([&photos] { ++photos; });

  controller_->ProgressStory();
  // In the test above she has reached the photo position after 1.1 s, so the press at 0.5 s falls
  // in the middle of her move.
  TickSeconds(0.5);
  controller_->ProgressStory();  // while she is on her way to the photo
  TickSeconds(2.0);
  controller_->ProgressStory();  // after the photo
  TickSeconds(1.0);
  EXPECT_EQ(photos, 1);
  EXPECT_EQ(controller_->CurrentStep(), 2);
}

TEST_F(GameControllerTest, TheGoalTagShowsTheStorysGoalWhileABookAsksForIt) {
  engine::GameObject& managers = rt_.world().CreateObject("Managers");
  UIManager& ui = managers.AddComponent<UIManager>();
  controller_->EnableGoal(true);
  EXPECT_FALSE(ui.IsTagShown()) << "no story loaded yet";

  UseStories(R"("_wearableSets": ["picnic", "party"], "_textGoal": "Picnic",
                "_textGoalData": ["Picnic", "Dã ngoại", "Пикник", "Piquenique", "Piknik"])");
  Tick();
  // Language 1 picks the second goal line. It differs from both the first line and _textGoal, so
  // the tag text proves that the language was used. It is set before the tag is switched on again.
  UserData::SetLanguageId(1);
  controller_->EnableGoal(true);
  EXPECT_TRUE(ui.IsTagShown());
  EXPECT_EQ(ui.TagText(), "Dã ngoại");
  controller_->EnableGoal(false);
  EXPECT_FALSE(ui.IsTagShown());
}

}  // namespace
}  // namespace game::test
