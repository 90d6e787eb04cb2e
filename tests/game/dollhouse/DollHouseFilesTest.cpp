// The doll house's two save files: a round trip, a missing file, and a
// damaged one, which is kept aside while the other file stays as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/dollhouse/DollHouseFiles.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

// Checks saving and loading against real files in a folder that each test gets for itself. Files
// are read and written in binary, so the text comparisons are byte for byte. The sample records
// list their entries out of numeric order, so a save that sorted them would show. Damage is made
// by writing over a file, and it is the next load that sets the bad file aside, so the tests load
// first and only then look at the folder.
class DollHouseFilesTest : public ::testing::Test {
 protected:
  std::string Read(std::string_view name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(std::string_view name, std::string_view text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // The files in the folder whose names start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
  }

  TempFolder folder;
  const MyJson choices{{{2, 1, 0}, {1, 2, 3}}};
  const DataDollInIndexRoom dolls{{3, 0}};
};

TEST_F(DollHouseFilesTest, SavedFilesReadBackAsSaved) {
  ASSERT_TRUE(SaveChoicesFile(folder.path(), choices));
  ASSERT_TRUE(SaveDollRoomsFile(folder.path(), dolls));
  EXPECT_EQ(
      Read(CONFIG_ITEM_FILE),
      R"({"ListDataToJson":[{"Id":2,"IdSprite":1,"IdRoom":0},{"Id":1,"IdSprite":2,"IdRoom":3}]})");
  EXPECT_EQ(Read(LIST_DOLL_FILE), R"({"ListIndexDollInRoom":[3,0]})");
  EXPECT_EQ(LoadChoicesFile(folder.path()), choices);
  EXPECT_EQ(LoadDollRoomsFile(folder.path()), dolls);
}

// Loading must have no side effect here: an empty record comes back, and neither a fresh file nor
// a ".corrupt-" copy may appear.
TEST_F(DollHouseFilesTest, MissingFilesReadAsEmptyAndNothingIsCreated) {
  EXPECT_TRUE(LoadChoicesFile(folder.path()).ListDataToJson.empty());
  EXPECT_TRUE(LoadDollRoomsFile(folder.path()).ListIndexDollInRoom.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(DollHouseFilesTest, ARunWithoutADataFolderKeepsNoFiles) {
  // An empty path stands for having no data folder. Saving reports false, and loading still gives
  // a usable empty record.
  EXPECT_FALSE(SaveChoicesFile({}, choices));
  EXPECT_TRUE(LoadChoicesFile({}).ListDataToJson.empty());
}

TEST_F(DollHouseFilesTest, ADamagedFileIsKeptAsideAndTheOtherFileIsUntouched) {
  struct Damage {
    const char* what;
    std::string_view file;
    std::string text;
  };
  const std::string whole = ToJson(choices);
  const Damage damages[] = {
      {"choices cut short", CONFIG_ITEM_FILE, whole.substr(0, whole.size() / 2)},
      {"choices emptied", CONFIG_ITEM_FILE, ""},
      {"doll list of another kind", LIST_DOLL_FILE, R"({"ListIndexDollInRoom":"3,0"})"},
  };
  for (const Damage& damage : damages) {
    // Every case starts from an empty folder. Without this the second choices case would also find
    // the copy left by the first, and the count of one below would fail.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    ASSERT_TRUE(SaveChoicesFile(folder.path(), choices));
    ASSERT_TRUE(SaveDollRoomsFile(folder.path(), dolls));
    Write(damage.file, damage.text);
    const bool choicesDamaged = damage.file == CONFIG_ITEM_FILE;

    const MyJson readChoices = LoadChoicesFile(folder.path());
    const DataDollInIndexRoom readDolls = LoadDollRoomsFile(folder.path());

    // Only the damaged record falls back to empty; the other must still load with its saved
    // entries.
    EXPECT_EQ(readChoices, choicesDamaged ? MyJson{} : choices) << damage.what;
    EXPECT_EQ(readDolls, choicesDamaged ? dolls : DataDollInIndexRoom{}) << damage.what;
    const std::string damagedName(damage.file);
    const std::string otherName(choicesDamaged ? LIST_DOLL_FILE : CONFIG_ITEM_FILE);
    // The damaged file is moved, not copied, so its own name is free again.
    EXPECT_FALSE(std::filesystem::exists(folder / damagedName)) << damage.what;
    const std::vector<std::string> aside = FilesStartingWith(damagedName + ".corrupt-");
    // Stops the test here if there is no copy, because front() on an empty vector is undefined.
    ASSERT_EQ(aside.size(), 1u) << damage.what;
    EXPECT_EQ(Read(aside.front()), damage.text) << damage.what << ": kept as it was";
    EXPECT_EQ(Read(otherName), choicesDamaged ? ToJson(dolls) : ToJson(choices)) << damage.what;
  }
}

TEST_F(DollHouseFilesTest, ASecondDamagedCopyDoesNotOverwriteTheFirst) {
  Write(CONFIG_ITEM_FILE, "{broken one");
  // This load moves the first broken file away. Without it the next Write would simply replace the
  // text, and only one copy could exist.
  LoadChoicesFile(folder.path());
  Write(CONFIG_ITEM_FILE, "{broken two");
  LoadChoicesFile(folder.path());
  const std::vector<std::string> aside =
      FilesStartingWith(std::string(CONFIG_ITEM_FILE) + ".corrupt-");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> texts{Read(aside[0]), Read(aside[1])};
  // A directory iterator gives entries in no set order, so the texts are sorted before the
  // comparison.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"{broken one", "{broken two"}));
}

}  // namespace
}  // namespace game
