// The prefabs the main scene places: the cooked scene names every one, and a
// broken one is reported with its file and field, so that the program
// refuses to start instead of building half a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredContent.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/app/LevelSetup.h"
#include "game/content/GameContentTypes.h"
#include "game/content/NamedContent.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameContent.h"

namespace game {
namespace {

// Checks the content of the main scene in two ways. The cooked scene is built, and each prefab its
// LevelSetup refers to is compared with the expected path and with the list of content checked at
// start-up. Then small sets of prefabs, written to a temporary folder, go through the same loading
// check that guards the start, once with a single broken link per case and once intact. A failure
// there has to name the file, the field and the missing thing.
TEST(LevelPrefabsTest, TheMainSceneNamesEveryPrefabTheLevelPlaces) {
  const std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  auto scene = resources->Load<engine::Prefab>("Scenes/Main");
  ASSERT_TRUE(scene) << scene.ErrorText();
  engine::Runtime rt;
  const engine::PrefabLinks links = engine::BuildAsleep(*scene.asset, rt.world());
  auto* level = links.objects.front()->GetComponentInChildren<LevelSetup>(true);
  ASSERT_NE(level, nullptr);
  const std::vector<std::string> named = ContentNamedByCode();
  // A prefab has to pass on both sides: the scene refers to it, and the start-up list names it. A
  // prefab added to the level needs a row here as well as an entry in that list.
  for (const auto& [prefab, path] :
       {std::pair{level->prefabs.hand, "Prefabs/Hand"},
        std::pair{level->prefabs.tutorialHand, "Prefabs/TutorialHand"},
        std::pair{level->prefabs.fashionBook, "Prefabs/FashionBook"},
        std::pair{level->prefabs.emoteBubble, "Prefabs/EmoteBubble"},
        std::pair{level->prefabs.doll, "Prefabs/Doll"},
        std::pair{level->prefabs.selectionScreen, "Prefabs/SelectionScreen"},
        std::pair{level->prefabs.itemSetPage, "Prefabs/ItemSetPage"},
        std::pair{level->prefabs.pageItem, "Prefabs/PageItem"},
        std::pair{level->prefabs.diary, "Prefabs/Diary"},
        std::pair{level->prefabs.dollPhoto, "Prefabs/DollPhoto"}}) {
    // Stops before the next line follows an empty reference; the path tells which one it was.
    ASSERT_NE(prefab, nullptr) << path;
    EXPECT_EQ(prefab->resourcePath(), path);
    EXPECT_NE(std::find(named.begin(), named.end(), path), named.end())
        << path << " is checked at start-up";
  }
  rt.world().DestroyImmediate(*links.objects.front());
}

// Provides all prefabs of a tiny level except the two hands, which each test writes itself. The
// rest is sound, so that a reported problem comes from what the test changed.
class BrokenLevelPrefabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("Prefabs/Book.json", R"({ "components": [ { "type": "BookController" } ] })");
    Write("Prefabs/Bubble.json", R"({ "components": [ { "type": "ChatBox" } ] })");
    Write("Prefabs/Doll.json", R"({ "components": [ { "type": "ModelController" } ] })");
    Write("Prefabs/Page.json", R"({ "components": [ { "type": "ItemSets" } ] })");
    Write("Prefabs/Item.json", R"({ "components": [ { "type": "ItemWearable" } ] })");
    Write("Prefabs/Sheet.json", R"({ "components": [ { "type": "PaperTear" } ] })");
    // Named by the selection prefab below, not by the level scene, so the check has to follow
    // references from one prefab to the next.
    Write("Prefabs/Selection.json",
          R"({ "components": [ { "type": "SelectModel", "sheets": ["Prefabs/Sheet"] } ] })");
    // The diary refers to its parts by the names of its children. Each of the four names has a
    // matching child, and the one for flipMechanic carries that component.
    Write("Prefabs/Diary.json", R"({ "components": [ { "type": "DiaryController",
        "pageParentLeft": "Left", "pageParentRight": "Right", "hand": "Pen",
        "flipMechanic": "Flip" } ],
      "children": [ { "name": "Left" }, { "name": "Right" }, { "name": "Pen" },
        { "name": "Flip", "components": [ { "type": "FlipMechanic" } ] } ] })");
    Write("Prefabs/Photo.json", R"({ "components": [ { "type": "SpriteRenderer" } ] })");
  }

  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder_.path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the resources read it. Writing the same path again replaces the file.
    std::ofstream(file) << text;
  }

  TempFolder folder_;
};

// A hand and a tutorial hand with nothing to draw: enough for the level.
constexpr const char* kHand = R"({ "components": [ { "type": "Animator" },
    { "type": "HandController", "animator": "", "backdrop": "Backdrop", "touchLayer": 12 } ],
  "children": [ { "name": "Backdrop" } ] })";
// Both drawing parts are null, which the check accepts, as the last test shows.
constexpr const char* kTutorialHand =
    R"({ "components": [ { "type": "TutorialHand", "pointer": null, "ring": null } ] })";

// A level scene in which only the hand's path varies. The path is pasted between the quotes as it
// is, so it must hold no characters that JSON would need escaped.
std::string LevelScene(const std::string& hand) {
  return R"({ "children": [ { "name": "Level", "components": [ { "type": "LevelSetup",
      "hand": ")" +
         hand + R"(", "tutorialHand": "Prefabs/TutorialHand", "fashionBook": "Prefabs/Book",
      "emoteBubble": "Prefabs/Bubble", "doll": "Prefabs/Doll",
      "selectionScreen": "Prefabs/Selection", "itemSetPage": "Prefabs/Page",
      "pageItem": "Prefabs/Item", "diary": "Prefabs/Diary", "dollPhoto": "Prefabs/Photo" } ] } ] })";
}

TEST_F(BrokenLevelPrefabTest, ProblemsNameTheFileAndTheFieldAndStopTheStart) {
  struct Case {
    const char* name;
    const char* handPrefab;  // written as Prefabs/Hand.json
    std::string scene;       // written as Scenes/Level.json
    const char* file;        // where the first problem is
    const char* field;
    const char* mentions;  // in the message
  };
  // In the first case the hand asks for a child "Shadow" that it does not have, so the fault lies
  // in the hand's own file. In the second the hand is sound but the scene names another path. In
  // the third the file exists and is valid, but holds a TutorialHand where the scene's field needs
  // a HandController. The last two are therefore reported at the scene's reference.
  const Case cases[] = {
      {"a reference to a missing child",
       R"({ "components": [ { "type": "HandController", "backdrop": "Shadow" } ] })",
       LevelScene("Prefabs/Hand"), "Prefabs/Hand.json", "components[0].backdrop", "Shadow"},
      {"a prefab that is not there", kHand, LevelScene("Prefabs/Gone"), "Scenes/Level.json",
       "children[0].components[0].hand", "Prefabs/Gone"},
      {"a prefab without the piece on its root", kTutorialHand, LevelScene("Prefabs/Hand"),
       "Scenes/Level.json", "children[0].components[0].hand", "HandController"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three files are written anew for each case, so nothing broken remains from the one
    // before.
    Write("Prefabs/Hand.json", c.handPrefab);
    Write("Prefabs/TutorialHand.json", kTutorialHand);
    Write("Scenes/Level.json", c.scene);
    // Fresh resources for each case; content loaded for an earlier one cannot stand in for the
    // files just written.
    engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder_.path()});
    RegisterGameContentTypes(resources.types());
    const std::vector<std::string> required = {"Prefabs/Hand", "Scenes/Level"};
    const engine::ContentErrors problems = engine::LoadRequiredContent(resources, required);
    // A fatal check, because the first problem is taken from the list right after it.
    ASSERT_FALSE(problems.empty()) << "the start-up check refuses the content";
    const engine::ContentError& first = problems.front();
    EXPECT_EQ(first.file, c.file) << first.ToString();
    // rfind with position 0 matches only at the start, so the field may go on after the expected
    // part but may not begin differently.
    EXPECT_EQ(first.field.rfind(c.field, 0), 0u) << first.ToString();
    EXPECT_NE(first.ToString().find(c.mentions), std::string::npos) << first.ToString();
  }
}

// The counterpart to the broken cases: the same helper prefabs with a proper hand give no problem,
// which shows that the refusals above come from the changed link alone.
TEST_F(BrokenLevelPrefabTest, SoundPrefabsPassTheStartUpCheck) {
  Write("Prefabs/Hand.json", kHand);
  Write("Prefabs/TutorialHand.json", kTutorialHand);
  Write("Scenes/Level.json", LevelScene("Prefabs/Hand"));
  engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder_.path()});
  RegisterGameContentTypes(resources.types());
  const std::vector<std::string> required = {"Prefabs/Hand", "Prefabs/TutorialHand",
                                             "Scenes/Level"};
  const engine::ContentErrors problems = engine::LoadRequiredContent(resources, required);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().ToString();
}

}  // namespace
}  // namespace game
