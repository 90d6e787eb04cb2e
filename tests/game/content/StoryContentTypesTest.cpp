// The story template's fields as content writes them, and the rules checked
// when a story loads: a step the story waits for must be performed by an
// object that can say it is done, and the story dresses from at least two
// of the wardrobe's item sets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/gfx/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "game/content/GameContentTypes.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/core/GameWorld.h"
#include "game/core/Interfaces.h"
#include "game/core/Stories.h"
#include "game/level/StoryData.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizeSO.h"
#include "game/wardrobe/WardrobeData.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/hand/DressUpScene.h"
#include "tests/game/wardrobe/CookedContent.h"
#include "tests/game/wardrobe/SmallWardrobe.h"

namespace game {
namespace {

// A prop that performs story steps, as the story props will.
class PerformingProp : public engine::Component, public IScriptedEvent {
 public:
  // Empty bodies are enough, because these tests only load stories and never play them. What
  // counts for the step rule is that the component implements IScriptedEvent.
  void OnTrigger(const ScriptedEvent&) override {}
  void CompleteEvent() override {}
  void StartJiggling() override {}
};

// One line per language in the order English, Vietnamese, Russian, Portuguese, Indonesian. The
// trailing comma is part of the text, so another field must follow wherever this is spliced in.
constexpr const char* kGoalLines =
    R"("_textGoalData": ["Rain", "Mưa", "Дождь", "Chuva", "Hujan"], )";

// Loads story 3 from a temporary folder with whatever fields a case supplies. The default sets
// "rainy" and "school" and the default goal lines are valid, so a case that breaks one thing gets
// a problem about that thing alone.
class StoryTemplateTest : public ::testing::Test {
 protected:
  StoryTemplateTest() {
    // The types must be registered before the first load, or the components named in the JSON
    // would be unknown. The wardrobe is written too, because a story's set ids are looked up in
    // it.
    RegisterStoryContentTypes(resources_.types());
    RegisterWardrobeContentTypes(resources_.types());
    resources_.types().RegisterComponent<PerformingProp>("PerformingProp");
    test::WriteWardrobe(folder_.path(), test::SmallWardrobe());
  }

  // Story 3 with these StoryData fields (and a goal line in every language
  // unless they give their own), over a stage of three objects: a plain
  // picture, a performing prop and an empty one.
  engine::LoadResult<const engine::Prefab> LoadStory(const std::string& storyFields) {
    std::filesystem::create_directories(folder_ / "Stories");
    // A plain text search for the key. A case that gives only "_textGoal" does not match and still
    // receives the default lines, while one with an empty "_textGoalData" list does match and
    // keeps its empty list.
    const bool ownGoal = storyFields.find("_textGoalData") != std::string::npos;
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // load reads it. A case with its own "_wearableSets" repeats that key after the default one,
    // and its expected problem depends on the later value being used.
    std::ofstream(folder_ / "Stories/Story3.json")
        << R"({
      "components": [ { "type": "StoryData", "_wearableSets": ["rainy", "school"], )"
        << (ownGoal ? "" : kGoalLines) << storyFields << R"( } ],
      "children": [ { "name": "Stage", "children": [
        { "name": "Cloud", "components": [ { "type": "SpriteRenderer" } ] },
        { "name": "Frog", "components": [ { "type": "PerformingProp" } ] },
        { "name": "Empty" } ] } ] })";
    return resources_.Load<engine::Prefab>("Stories/Story3");
  }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  // Declared before resources_, which is built from its path; members are also destroyed in
  // reverse, so the folder outlasts the resources that read from it.
  TempFolder folder_;
  engine::Resources resources_{engine::ResourcesOptions{folder_.path()}};
};

struct StepCase {
  const char* name;
  const char* list;  // "_scriptedEvent" or "_scriptedEventTalkStart"
  const char* step;  // the third step of the list, after two delays
  // Empty: the story loads. Else the start of the one problem expected, and
  // a word its message must hold.
  const char* problemAt;
  const char* mentions;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StoryStepRuleTest : public StoryTemplateTest,
                          public ::testing::WithParamInterface<StepCase> {};

// Puts the step under test behind two delays, so the expected path has to say [2]; a check that
// reported a fixed index would fail. The case also requires exactly one problem, which shows that
// the two delays, having no target, are accepted.
TEST_P(StoryStepRuleTest, WaitedForStepsNeedATargetThatReportsCompletion) {
  const StepCase& c = GetParam();
  const auto story = LoadStory(std::string("\"") + c.list +
                               R"(": [ { "ScriptType": "DELAY", "Duration": 1 },
                                       { "ScriptType": "DELAY", "Duration": 1 }, )" +
                               c.step + " ]");
  if (std::string(c.problemAt).empty()) {
    EXPECT_TRUE(story.ok()) << story.ErrorText();
    return;
  }
  ASSERT_FALSE(story.ok());
  ASSERT_EQ(story.errors.size(), 1u) << story.ErrorText();
  const std::string problem = story.errors[0].ToString();
  // Finding the text at position 0 means the message starts with it, so file, list, index and
  // field must match exactly; only the wording after them is free.
  EXPECT_EQ(problem.rfind(c.problemAt, 0), 0u) << problem;
  EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
}

// The cases differ in one condition at a time. A one-second MOVE of the cloud is refused, since a
// SpriteRenderer cannot report completion, but the same MOVE loads when it is instant or when its
// target is the frog. A DELAY needs no target, while a JUMP without one is refused. The last case
// shows that the talk-start list follows the same rule and that the message names the component it
// found.
INSTANTIATE_TEST_SUITE_P(
    Steps, StoryStepRuleTest,
    ::testing::Values(
        StepCase{"MoveOfAPlainPicture", "_scriptedEvent",
                 R"({ "Target": "Stage/Cloud", "ScriptType": "MOVE", "Duration": 1 })",
                 "Stories/Story3.json: components[0]._scriptedEvent[2].Target: ", "Stage/Cloud"},
        StepCase{"InstantMoveOfAPlainPicture", "_scriptedEvent",
                 R"({ "Target": "Stage/Cloud", "ScriptType": "MOVE", "IsInstant": true })", "", ""},
        StepCase{"DelayWithoutTarget", "_scriptedEvent", R"({ "ScriptType": "DELAY" })", "", ""},
        StepCase{"MoveOfAPerformingProp", "_scriptedEvent",
                 R"({ "Target": "Stage/Frog", "ScriptType": "MOVE", "Duration": 1 })", "", ""},
        StepCase{"WaitedForStepWithoutTarget", "_scriptedEvent", R"({ "ScriptType": "JUMP" })",
                 "Stories/Story3.json: components[0]._scriptedEvent[2].Target: ", "JUMP"},
        StepCase{"ObjectWithoutComponents", "_scriptedEvent",
                 R"({ "Target": "Stage/Empty", "ScriptType": "ISCLICK" })",
                 "Stories/Story3.json: components[0]._scriptedEvent[2].Target: ", "Stage/Empty"},
        StepCase{"OpeningDialogLineOfAPlainPicture", "_scriptedEventTalkStart",
                 R"({ "Target": "Stage/Cloud", "ScriptType": "EVENT" })",
                 "Stories/Story3.json: components[0]._scriptedEventTalkStart[2].Target: ",
                 "SpriteRenderer"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Content mistakes are problems naming file and field, never a crash.
struct FieldCase {
  const char* name;
  // Spliced in as the last fields of the StoryData object, so the text has neither a leading nor a
  // trailing comma.
  const char* fields;
  const char* problemAt;
  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class StoryFieldTest : public StoryTemplateTest, public ::testing::WithParamInterface<FieldCase> {};

// Looks only at the first problem, unlike the step rule above, so a mistake that leads to further
// problems still passes as long as its own field is reported first.
TEST_P(StoryFieldTest, IsReportedAtItsField) {
  const auto story = LoadStory(GetParam().fields);
  ASSERT_FALSE(story.ok());
  ASSERT_FALSE(story.errors.empty());
  EXPECT_EQ(story.errors[0].ToString().rfind(GetParam().problemAt, 0), 0u) << story.ErrorText();
}

// Three groups: values of the wrong kind or name, goal lines, and item sets. A target missing from
// the story is refused even on an instant step, and a misspelt field is reported instead of
// ignored. A default goal line does not make up for an empty list of lines, and list problems
// carry the index of the bad entry, such as [2] for Russian. "EmptySetId" fills the other fields
// with valid values, so its one fault is the empty id.
INSTANTIATE_TEST_SUITE_P(
    Fields, StoryFieldTest,
    ::testing::Values(
        FieldCase{"UnknownStepKind", R"("_scriptedEvent": [ { "ScriptType": "FLY" } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].ScriptType: "},
        FieldCase{"StepKindByNumber", R"("_scriptedEvent": [ { "ScriptType": 2 } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].ScriptType: "},
        FieldCase{"DurationAsText",
                  R"("_scriptedEvent": [ { "ScriptType": "DELAY", "Duration": "long" } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].Duration: "},
        FieldCase{"ShortMovePos",
                  R"("_scriptedEvent": [ { "ScriptType": "DELAY", "MovePos": [1, 2] } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].MovePos: "},
        FieldCase{"TargetNotInTheStory",
                  R"("_scriptedEvent": [ { "Target": "Stage/Owl", "IsInstant": true } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].Target: "},
        FieldCase{"MisspeltStepField", R"("_scriptedEvent": [ { "Instant": true } ])",
                  "Stories/Story3.json: components[0]._scriptedEvent[0].Instant: "},
        FieldCase{"CamZAsText", R"("_camZ": "far")", "Stories/Story3.json: components[0]._camZ: "},
        FieldCase{"TalkStartAsText", R"("_textGoal": "Rain", "_isTalkStart": "yes")",
                  "Stories/Story3.json: components[0]._isTalkStart: "},
        FieldCase{"GoalInTwoLanguagesOnly", R"("_textGoalData": ["Rain", "Mưa"])",
                  "Stories/Story3.json: components[0]._textGoalData: "},
        FieldCase{"GoalInTheDefaultLineOnly", R"("_textGoal": "Rain", "_textGoalData": [])",
                  "Stories/Story3.json: components[0]._textGoalData: 0 lines"},
        FieldCase{"GoalWithoutItsRussianLine",
                  R"("_textGoalData": ["Rain", "Mưa", "", "Chuva", "Hujan"])",
                  "Stories/Story3.json: components[0]._textGoalData[2]: the Russian goal line"},
        FieldCase{"EmptySetId", R"("_textGoal": "Rain", "_camZ": -40, "_isTalkStart": false,
                                  "_scriptedEvent": [],
                                  "_scriptedEventTalkStart": [], "_wearableSets": ["rainy", ""])",
                  "Stories/Story3.json: components[0]._wearableSets[1]: "},
        FieldCase{"SetTheWardrobeLacks", R"("_wearableSets": ["rainy", "picnix"])",
                  "Stories/Story3.json: components[0]._wearableSets[1]: no item set \"picnix\""},
        FieldCase{"OneSetOnly", R"("_wearableSets": ["rainy"])",
                  "Stories/Story3.json: components[0]._wearableSets: "}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A bubble of story 3 says line 1 of that story's folder, in every
// language, each with its voice clip; where the content holds a language's
// voices, the clip must be one of them.
struct LineCase {
  // One way for a spoken line to be whole or broken. The line's text, the presence of its file and
  // the clips on disk vary separately, so each case can fault just one of them.
  const char* name;
  // What breaks the line (nothing: it is whole, with its five clips).
  std::function<void(nlohmann::json& line)> breakLine;
  bool writeLine;                 // false: the line's file is not there
  std::vector<std::string> made;  // the clips the content holds ("Voice/ru/rain")
  // Empty: the story loads. Else a word the one problem at the bubble holds.
  const char* mentions;
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class StoryLineRuleTest : public StoryTemplateTest, public ::testing::WithParamInterface<LineCase> {
 protected:
  // The base constructor has already registered the story and wardrobe types. Bubbles and their
  // line files need these two more, since the rule follows a ChatBox to the LocalizeSO it names.
  StoryLineRuleTest() {
    scene_types::RegisterChatBox(resources_.types());
    RegisterLocalizeSOType(resources_.types());
  }
};

// The position is the language, in the same order as the words in the test below. The cases rely
// on it when they break entry 2 for Russian, 3 for Portuguese or 4 for Indonesian.
const std::vector<std::string> kAllClips = {"Voice/en/rain", "Voice/vi/rain", "Voice/ru/rain",
                                            "Voice/pt/rain", "Voice/id/rain"};

// Starts from a whole line, lets the case damage it, then writes the line, the clips and a story
// with one bubble. Story 3 with line id 1 leads to Story03/Story01.json, both numbers padded to
// two digits. The problem is expected at the bubble's _localizeId in the story file, not in the
// line's own file, because the bubble is what refers to the line.
TEST_P(StoryLineRuleTest, EachLanguageHasItsWordsAndItsVoice) {
  const LineCase& c = GetParam();
  nlohmann::json line = {{"type", "LocalizeSO"}, {"listLocalizeInfo", nlohmann::json::array()}};
  const std::vector<std::string> words = {"It rains!", "Mưa rồi!", "Дождь!", "Chove!", "Hujan!"};
  for (size_t id = 0; id < words.size(); ++id) {
    line["listLocalizeInfo"].push_back({{"TextData", words[id]}, {"AudioData", kAllClips[id]}});
  }
  // Calling an empty std::function throws, so the cases that pass nullptr have to be skipped here.
  if (c.breakLine) c.breakLine(line);
  const std::filesystem::path lines = folder_ / "BoxChatLocalizeData/Story/Story03";
  // Made even when the line is not written, so the "NotThere" case lacks only the file and not its
  // folder.
  std::filesystem::create_directories(lines);
  if (c.writeLine) std::ofstream(lines / "Story01.json") << line.dump();
  for (const std::string& clip : c.made) {
    std::filesystem::create_directories((folder_ / clip).parent_path());
    // Four bytes are no playable sound, but the rule only asks whether the clip is there. The clip
    // names have no extension, as in the line's AudioData, so it is added for the file.
    std::ofstream(folder_ / (clip + ".wav")) << "RIFF";
  }
  std::filesystem::create_directories(folder_ / "Stories");
  // The goal lines end in a comma, and the empty "_scriptedEvent" list follows to keep the JSON
  // valid. The nesting gives the path children[0].children[0].components[0] that is expected
  // below.
  std::ofstream(folder_ / "Stories/Story3.json") << R"({
      "components": [ { "type": "StoryData", "_wearableSets": ["rainy", "school"], )"
                                                 << kGoalLines << R"( "_scriptedEvent": [] } ],
      "children": [ { "name": "Bubbles", "children": [
        { "name": "Line1", "components": [
          { "type": "ChatBox", "_localizeType": "STORY", "_localizeId": 1 } ] } ] } ] })";
  const auto story = resources_.Load<engine::Prefab>("Stories/Story3");
  if (std::string(c.mentions).empty()) {
    EXPECT_TRUE(story.ok()) << story.ErrorText();
    return;
  }
  ASSERT_FALSE(story.ok());
  ASSERT_EQ(story.errors.size(), 1u) << story.ErrorText();
  const std::string problem = story.errors[0].ToString();
  EXPECT_EQ(
      problem.rfind("Stories/Story3.json: children[0].children[0].components[0]._localizeId: ", 0),
      0u)
      << problem;
  EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
}

// With no clips at all the line still loads, so missing voices are not a fault by themselves. In
// the last case the folder holds "Voice/vi/other", which shows that Vietnamese voices exist, and
// only then is the absent "Voice/vi/rain" a problem. An empty clip name is refused with every clip
// present, as are an empty text and a list one language short.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoryLineRuleTest,
    ::testing::Values(
        LineCase{"WholeWithItsVoices", nullptr, true, kAllClips, ""},
        LineCase{"WholeInABuildWithoutVoices", nullptr, true, {}, ""},
        LineCase{"NotThere", nullptr, false, kAllClips,
                 "no \"BoxChatLocalizeData/Story/Story03/Story01\""},
        LineCase{"WithoutItsIndonesian", [](nlohmann::json& l) { l["listLocalizeInfo"].erase(4); },
                 true, kAllClips, "a dialog needs one per language"},
        LineCase{"WithEmptyRussianWords",
                 [](nlohmann::json& l) { l["listLocalizeInfo"][2]["TextData"] = ""; }, true,
                 kAllClips, "the Russian line is empty"},
        LineCase{"PortugueseNamesNoVoice",
                 [](nlohmann::json& l) { l["listLocalizeInfo"][3]["AudioData"] = ""; }, true,
                 kAllClips, "names no Portuguese voice clip"},
        LineCase{
            "VietnameseVoiceNotMade",
            nullptr,
            true,
            {"Voice/en/rain", "Voice/vi/other", "Voice/ru/rain", "Voice/pt/rain", "Voice/id/rain"},
            "the Vietnamese voice clip \"Voice/vi/rain\""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Writes its own file instead of using LoadStory, so the empty list is the only "_wearableSets" in
// it. The file has no goal lines either; the check covers just the start of the error text, so the
// problem with the sets has to come first.
TEST_F(StoryTemplateTest, AStoryNeedsAnItemSetToDressFrom) {
  std::filesystem::create_directories(folder_ / "Stories");
  std::ofstream(folder_ / "Stories/Story3.json")
      << R"({ "components": [ { "type": "StoryData", "_wearableSets": [] } ] })";
  const auto story = resources_.Load<engine::Prefab>("Stories/Story3");
  ASSERT_FALSE(story.ok());
  EXPECT_EQ(story.ErrorText().rfind("Stories/Story3.json: components[0]._wearableSets: ", 0), 0u)
      << story.ErrorText();
}

// The game's own stories, as the build cooks them: each loads, dresses from
// item sets of the wardrobe, and has its goal icon and its goal line in every
// language, the first of them the default line.
TEST(ShippedStoriesTest, EveryStoryLoadsWithItsGoalInEveryLanguage) {
  const std::filesystem::path cooked = test::CookedContentFolder();
  // Without the cooked art there is nothing to load, so the test is skipped and not failed.
  if (cooked.empty()) GTEST_SKIP() << "the art is not cooked (build the pdd_art target)";
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  const auto wardrobe = resources->Load<WardrobeData>(WardrobeData::RESOURCE_PATH);
  ASSERT_TRUE(wardrobe.ok()) << wardrobe.ErrorText();
  // Story ids start at 1 and include TOTAL_STORY. An ASSERT leaves the whole test, so a story that
  // does not load hides the ones after it, while the EXPECT checks let the loop go on.
  for (int id = 1; id <= Configs::TOTAL_STORY; ++id) {
    SCOPED_TRACE(id);
    const auto story = resources->Load<engine::Prefab>("Stories/Story" + std::to_string(id));
    ASSERT_TRUE(story.ok()) << story.ErrorText();
    const StoryData* data = resources->Instantiate(*story, rt.world()).GetComponent<StoryData>();
    ASSERT_NE(data, nullptr);
    // Must be an ASSERT, because the next line indexes the list by language and would read past
    // the end of a shorter one.
    ASSERT_EQ(data->TextGoalData().size(), static_cast<size_t>(language::COUNT));
    EXPECT_EQ(data->TextGoalData()[language::ENGLISH], data->TextGoal());
    EXPECT_NE(data->IconGoal(), nullptr) << "the goal tag's picture";
    for (const std::string& line : data->TextGoalData()) EXPECT_FALSE(line.empty());
    EXPECT_GE(data->WearableSets().size(), 2u);
    for (const std::string& set : data->WearableSets()) {
      // Names the missing id, since the trace around it only gives the story's number.
      EXPECT_NE(wardrobe->FindSet(set), nullptr) << "no item set " << set;
    }
  }
}

}  // namespace
}  // namespace game
