// The interface-text table as content: lookup by position, and the checks
// that keep a broken table out of the game, each naming file and field.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/LanguageList.h"
#include "game/localization/Languages.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/wardrobe/CookedContent.h"

namespace game {
namespace {

// Loads interface-text tables written as JSON into a temporary folder and checks both what a good
// table answers and how a bad one is refused. LoadTable is the common way in: it writes the file
// at the table's resource path and returns the load result, which holds either the table or an
// error text. The last test leaves the fixture aside and reads the game's cooked table instead.
class LanguageListTest : public ::testing::Test {
 protected:
  LanguageListTest() : resources(engine::ResourcesOptions{folder.path(), nullptr}) {
    RegisterGameContentTypes(resources.types());
  }

  // `entries` is pasted between the brackets of "languageData", so a test writes only the entries,
  // separated by commas, and an empty string makes an empty list. The result is returned
  // unchecked, because the broken cases need its error.
  engine::LoadResult<LanguageList> LoadTable(std::string_view entries) {
    const std::filesystem::path path = folder / "Localization/LocalizeData.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        << R"({ "type": "LanguageList", "languageData": [)" << entries << "] }";
    return resources.Load<LanguageList>(LanguageList::RESOURCE_PATH);
  }

  // Must come before `resources`, which is constructed from this folder's path.
  TempFolder folder;
  engine::Resources resources;
};

TEST_F(LanguageListTest, ATextIsFoundByItsPosition) {
  auto table = LoadTable(R"(
      { "textId": 0, "stringData": ["Play", "Chơi", "Играть", "Jogar", "Main"] },
      { "textId": 1, "stringData": ["Back", "Quay lại", "Назад", "Voltar", "Kembali"] })");
  ASSERT_TRUE(table) << table.ErrorText();
  EXPECT_EQ(table->size(), 2);
  EXPECT_EQ(table->Text(1, language::RUSSIAN), "Назад");
  EXPECT_EQ(table->Text(0, language::INDONESIAN), "Main");
  // Two entries make 0 and 1 the valid positions. A position outside them reads as an empty text,
  // while an unknown language at a valid position falls back to English.
  EXPECT_EQ(table->Text(2, language::ENGLISH), "") << "past the end";
  EXPECT_EQ(table->Text(-1, language::ENGLISH), "");
  EXPECT_EQ(table->Text(1, 12), "Back") << "an unknown language reads as English";
}

struct BrokenCase {
  const char* name;
  const char* entries;
  // Matched as a part of the full error text, so it may be the start of a longer message but must
  // match letter for letter.
  const char* error;  // as --validate-content prints it
};

// GoogleTest calls this to show the parameter; without it the struct would be printed as raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenTableTest : public LanguageListTest,
                        public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTableTest, IsRefusedWithFileAndField) {
  auto table = LoadTable(GetParam().entries);
  EXPECT_FALSE(table);
  EXPECT_NE(table.ErrorText().find(GetParam().error), std::string::npos) << table.ErrorText();
}

// Each table breaks a single rule. Indexes count from 0: in AnEmptyText the second entry lacks its
// third text, hence languageData[1].stringData[2], and language id 2 is Russian.
const BrokenCase kBrokenCases[] = {
    {"MissingALanguage", R"({ "textId": 0, "stringData": ["Play", "Chơi", "Играть", "Jogar"] })",
     "Localization/LocalizeData.json: languageData[0].stringData: 4 texts; every text needs one "
     "per language"},
    {"AnEmptyText",
     R"({ "textId": 0, "stringData": ["Play", "Chơi", "Играть", "Jogar", "Main"] },
        { "textId": 1, "stringData": ["Back", "Quay lại", "", "Voltar", "Kembali"] })",
     "Localization/LocalizeData.json: languageData[1].stringData[2]: the Russian text is empty"},
    {"AnIdThatIsNotItsPosition",
     R"({ "textId": 0, "stringData": ["Play", "Chơi", "Играть", "Jogar", "Main"] },
        { "textId": 2, "stringData": ["Back", "Quay lại", "Назад", "Voltar", "Kembali"] })",
     "Localization/LocalizeData.json: languageData[1].textId: is 2; a text's id is its position, "
     "1"},
    {"NoTexts", "", "Localization/LocalizeData.json: languageData: the table has no texts"},
};

INSTANTIATE_TEST_SUITE_P(LanguageList, BrokenTableTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The game's own table: every shared position holds a text in every
// language, and the texts code names by position are the ones it means.
TEST(ShippedLanguageListTest, FillsEverySharedPositionInEveryLanguage) {
  const std::filesystem::path content = test::CookedContentFolder();
  // A missing content folder fails this test, where the font coverage tests skip.
  ASSERT_FALSE(content.empty()) << "no cooked content beside the tests";
  engine::Resources resources(engine::ResourcesOptions{content, nullptr});
  RegisterGameContentTypes(resources.types());
  auto table = resources.Load<LanguageList>(LanguageList::RESOURCE_PATH);
  ASSERT_TRUE(table) << table.ErrorText();
  // The table may hold more texts than the shared ones, but not fewer. This check comes first
  // because the loop below reads every position up to SHARED_COUNT.
  ASSERT_GE(table->size(), InterfaceTexts::SHARED_COUNT);
  EXPECT_EQ(table->Text(InterfaceTexts::DAY, language::ENGLISH), "Day");
  EXPECT_EQ(table->Text(InterfaceTexts::NO_AD_AVAILABLE, language::ENGLISH),
            "No ad is available right now. Please try again later.");
  EXPECT_EQ(table->Text(InterfaceTexts::STILL_NO_CONNECTION, language::ENGLISH),
            "Still no connection. Please try again in a moment.");
  for (int position = 0; position < InterfaceTexts::SHARED_COUNT; ++position) {
    // Starts at 1 because id 0 is English, the text compared against. Loading already refuses
    // empty texts, so what this finds is English copied into another language's place. A shared
    // text spelled the same in both languages would fail too.
    for (int languageId = 1; languageId < language::COUNT; ++languageId) {
      EXPECT_NE(table->Text(position, languageId), table->Text(position, language::ENGLISH))
          << "position " << position << " in " << language::NameOf(languageId)
          << " is still the English text";
    }
  }
}

}  // namespace
}  // namespace game
