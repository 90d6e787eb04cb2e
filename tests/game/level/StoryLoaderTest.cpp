// Story templates: the story object a level gets from "Stories/Story{N}",
// every authored field of its StoryData, and the stories that cannot be
// made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/localization/Languages.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace game {
namespace {

// Story templates are written as JSON into a temporary folder, read through a Resources over that
// folder, and built by StoryLoader as objects in the runtime's world. Tests of usable templates
// compare the resulting StoryData with the authored text; tests of unusable ones expect null, and
// the parameterised ones also check that the object count is unchanged and the log names the
// reason. The content types must be registered before the first Create, which the constructor does
// for resources_.
class StoryLoaderTest : public ::testing::Test {
 protected:
  StoryLoaderTest() { RegisterStoryContentTypes(resources_.types()); }

  void Write(const std::string& file, const std::string& text) {
    // Opening a file does not create its folders, so they are made first. The stream below is a
    // temporary that closes at the end of its statement, so the text is on disk before a loader
    // looks for it.
    std::filesystem::create_directories((folder_ / file).parent_path());
    std::ofstream(folder_ / file) << text;
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  // Declared before resources_, which takes its path: the folder exists when resources_ is built
  // and outlasts it on the way down.
  TempFolder folder_;
  engine::Resources resources_{engine::ResourcesOptions{folder_.path()}};
};

TEST_F(StoryLoaderTest, NamesTheTemplateOfEachStory) {
  // The path carries no extension, although the tests write the file as Story1.json, and the
  // number is not padded.
  EXPECT_EQ(StoryLoader::PathOf(1), "Stories/Story1");
  EXPECT_EQ(StoryLoader::PathOf(10), "Stories/Story10");
}

TEST_F(StoryLoaderTest, MakesTheStoryObjectWithEveryAuthoredField) {
  // Both steps aimed at Bubble are instant, because Bubble has no component that could report a
  // step as done and a waited-for step on it would be refused. The DELAY step names no target,
  // which is allowed.
  Write("Stories/Story4.json", R"({
    "components": [ { "type": "StoryData",
      "_wearableSets": ["school", "rainy"],
      "_textGoal": "School day",
      "_textGoalData": ["School day", "Ngày đi học", "Школьный день", "Dia de escola",
                        "Hari sekolah"],
      "_camZ": -40, "_isTalkStart": true,
      "_scriptedEventTalkStart": [ { "Target": "Bubble", "ScriptType": "EVENT",
                                      "IsInstant": true } ],
      "_scriptedEvent": [
        { "ScriptType": "DELAY", "Duration": 0.5 },
        { "Target": "Bubble", "ScriptType": "JUMP", "MovePos": [1, 2, 3], "IsJiggling": true,
          "Duration": 1.5, "IsInstant": true } ] } ],
    "children": [ { "name": "Bubble" } ] })");
  engine::GameObject& holder = rt_.world().CreateObject("Holder");
  const StoryLoader loader(&resources_);
  // The object's name comes from the number passed here, 4, and its parent from the transform; the
  // template sets neither.
  StoryData* story = loader.Create(4, rt_.world(), &holder.transform());
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->gameObject().name(), "Story4");
  EXPECT_EQ(story->transform().parent(), &holder.transform());
  EXPECT_EQ(story->WearableSets(), (std::vector<std::string>{"school", "rainy"}));
  EXPECT_FLOAT_EQ(story->CamZ(), -40.0f);
  EXPECT_TRUE(story->IsTalkStart());
  // GetTextGoal picks from _textGoalData by the current language, here the third of the five
  // texts, while TextGoal keeps returning _textGoal whatever the language.
  UserData::SetLanguageId(language::RUSSIAN);
  EXPECT_EQ(story->GetTextGoal(), "Школьный день");
  EXPECT_EQ(story->TextGoal(), "School day");

  // Looked up below the new story, so the comparisons that follow prove that the target names were
  // resolved to this story's own child.
  const engine::Transform* bubbleTransform = story->transform().Find("Bubble");
  ASSERT_NE(bubbleTransform, nullptr);
  const engine::GameObject* bubble = &bubbleTransform->gameObject();
  ASSERT_EQ(story->EventTalkStart().size(), 1u);
  EXPECT_EQ(story->EventTalkStart()[0].Target.get(), bubble);
  EXPECT_EQ(story->EventTalkStart()[0].ScriptType, ScriptedEvent::SCRIPT_TYPE::EVENT);
  ASSERT_EQ(story->ScriptedEvents().size(), 2u);
  // A step without a target name keeps a null target, so code that runs steps must expect one.
  EXPECT_EQ(story->ScriptedEvents()[0].Target.get(), nullptr);
  EXPECT_FLOAT_EQ(story->ScriptedEvents()[0].Duration, 0.5f);
  const ScriptedEvent& jump = story->ScriptedEvents()[1];
  EXPECT_EQ(jump.Target.get(), bubble);
  EXPECT_EQ(jump.ScriptType, ScriptedEvent::SCRIPT_TYPE::JUMP);
  EXPECT_EQ(jump.MovePos, glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(jump.IsJiggling);
  EXPECT_FLOAT_EQ(jump.Duration, 1.5f);
  EXPECT_TRUE(jump.IsInstant);
}

TEST_F(StoryLoaderTest, EachStoryGetsObjectsOfItsOwn) {
  Write(
      "Stories/Story2.json",
      R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"],
      "_wearableSets": ["party", "picnic"], "_scriptedEvent": [ { "Target": "Cake", "IsInstant": true } ] } ],
    "children": [ { "name": "Cake" } ] })");
  const StoryLoader loader(&resources_);
  // Both stories come from one template and have a null parent, which Create accepts.
  StoryData* first = loader.Create(2, rt_.world(), nullptr);
  StoryData* second = loader.Create(2, rt_.world(), nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // A target resolved once and shared would make the second story's steps act on the first one's
  // Cake; each must point below its own root.
  EXPECT_EQ(first->ScriptedEvents()[0].Target.get(),
            &first->transform().Find("Cake")->gameObject());
  EXPECT_EQ(second->ScriptedEvents()[0].Target.get(),
            &second->transform().Find("Cake")->gameObject());
}

TEST_F(StoryLoaderTest, WithoutResourcesOfItsOwnItUsesTheRuntimes) {
  auto resources = std::make_unique<engine::Resources>(engine::ResourcesOptions{folder_.path()});
  // Registration belongs to one Resources object. The fixture's constructor covered resources_
  // alone, so this one needs its own, done here before ownership moves to the runtime.
  RegisterStoryContentTypes(resources->types());
  rt_.SetResources(std::move(resources));
  Write(
      "Stories/Story1.json",
      R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"],
      "_wearableSets": ["picnic", "party"] } ] })");
  // Built without an argument, the loader has to find its content through the world it is given.
  StoryData* story = StoryLoader().Create(1, rt_.world(), nullptr);
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(story->WearableSets(), (std::vector<std::string>{"picnic", "party"}));
}

// Each of these makes no story (and logs why) instead of half a story.
struct UnusableStoryCase {
  const char* name;
  const char* text;    // of Stories/Story5.json; null: no file
  const char* reason;  // what the log says about it
  // GoogleTest finds this friend by argument lookup and prints the case name in its output instead
  // of the struct's raw bytes.
  friend void PrintTo(const UnusableStoryCase& c, std::ostream* os) { *os << c.name; }
};

// Deriving from the fixture gives the parameterised test the same folder, Write and registered
// types.
class UnusableStoryTest : public StoryLoaderTest,
                          public ::testing::WithParamInterface<UnusableStoryCase> {};

TEST_P(UnusableStoryTest, MakesNoStory) {
  // A null text writes no file at all, which is how the Missing case is set up.
  if (GetParam().text) Write("Stories/Story5.json", GetParam().text);
  // Taken before Create, so a root or child made before the refusal shows up as a difference. No
  // tick runs between the two counts, so clean-up put off to a later frame would fail the test.
  const size_t objectsBefore = rt_.world().objects().size();
  // Must exist before Create runs, as the reason is logged during that call.
  const testing::CapturedLog log;
  EXPECT_EQ(StoryLoader(&resources_).Create(5, rt_.world(), nullptr), nullptr);
  EXPECT_EQ(rt_.world().objects().size(), objectsBefore) << "nothing is left behind";
  // A substring search, so the log may add paths or other detail around the reason; the whole log
  // is printed on a mismatch.
  EXPECT_NE(log.Text().find(GetParam().reason), std::string::npos) << log.Text();
}

// The cases run from unreadable files to broken authoring rules. From StoryDataBelowTheRoot on,
// each text supplies five goal texts and two wearable sets, so that the load fails for the reason
// named and not for a missing field. StepNamingAMissingObject makes its step instant for the same
// purpose: the waiting rule, which refuses the MOVE on Tree, cannot get in first. The last
// argument turns the case name into the test name, so names must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stories, UnusableStoryTest,
    ::testing::Values(
        UnusableStoryCase{"Missing", nullptr, "no such file"},
        UnusableStoryCase{"MalformedJson", "{", "not valid JSON"},
        UnusableStoryCase{"NoStoryData", R"({ "components": [ { "type": "SpriteRenderer" } ] })",
                          "the root of a story has no StoryData"},
        UnusableStoryCase{
            "StoryDataBelowTheRoot",
            R"({ "children": [ { "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"],
                               "_wearableSets": ["picnic", "party"] } ] } ] })",
            "the root of a story has no StoryData"},
        UnusableStoryCase{
            "WrongFieldType",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"],
                               "_wearableSets": ["picnic", "party"], "_camZ": "far" } ] })",
            "_camZ: expected a number"},
        UnusableStoryCase{
            "WaitedForStepWithoutPerformer",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_scriptedEvent": [ { "Target": "Tree", "ScriptType": "MOVE" } ] } ],
                             "children": [ { "name": "Tree" } ] })",
            "cannot report that the MOVE step is done"},
        UnusableStoryCase{
            "StepNamingAMissingObject",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_scriptedEvent": [ { "Target": "Kite", "IsInstant": true } ] } ] })",
            "no object \"Kite\""},
        UnusableStoryCase{
            "WaitedForIsClickOnAProp",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_scriptedEvent": [ { "Target": "Kite", "ScriptType": "ISCLICK" } ] } ],
                             "children": [ { "name": "Kite",
                               "components": [ { "type": "ScriptedItem" } ] } ] })",
            "never reports an ISCLICK step as done"},
        UnusableStoryCase{
            "FadingOutAPropWithoutAPicture",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_scriptedEvent": [ { "Target": "Kite", "ScriptType": "END",
                                                     "Duration": 0.5 } ] } ],
                             "children": [ { "name": "Kite",
                               "components": [ { "type": "ScriptedItem", "_endType": "FADE" } ] } ] })",
            "has no SpriteRenderer to fade"},
        UnusableStoryCase{
            "TapOnAPropWithoutACollider",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_scriptedEvent": [ { "Target": "Kite", "ScriptType": "EVENT" } ] } ],
                             "children": [ { "name": "Kite",
                               "components": [ { "type": "ScriptedItem" } ] } ] })",
            "has no BoxCollider"},
        UnusableStoryCase{
            "ReplacingWithoutANewPicture",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"] } ],
                             "children": [ { "name": "Basket",
                               "components": [ { "type": "SpriteRenderer" },
                                              { "type": "ScriptedItem", "_eventType": "REPLACE" } ] } ] })",
            "_sprReplace"},
        UnusableStoryCase{
            "MissingDiaryPage",
            R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"],
                               "_diaryPages": ["Stories/Pages/Story5Left"] } ] })",
            "Stories/Pages/Story5Left"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StoryLoaderTest, RefusesADiaryPageTemplateThatIsNoPage) {
  // This template exists and loads, unlike the one in MissingDiaryPage; the story is refused
  // because its root carries only a SpriteRenderer.
  Write("Stories/Pages/Plain.json", R"({ "components": [ { "type": "SpriteRenderer" } ] })");
  Write(
      "Stories/Story6.json",
      R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"],
      "_wearableSets": ["picnic", "party"], "_diaryPages": ["Stories/Pages/Plain"] } ] })");
  EXPECT_EQ(StoryLoader(&resources_).Create(6, rt_.world(), nullptr), nullptr);
}

TEST(StoryLoaderWithoutContentTest, MakesNoStory) {
  engine::Runtime rt;  // a runtime without Resources, as in a run without content
  game::GameWorld gameWorld{rt.world()};
  // With no Resources in the loader or the runtime, Create answers null as it does for a bad
  // template, so callers have one failure to handle.
  EXPECT_EQ(StoryLoader().Create(1, rt.world(), nullptr), nullptr);
}

}  // namespace
}  // namespace game
