// The three font slots: which slot each language is set in, and the slots as
// content names them.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/Resources.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/FontSlots.h"
#include "game/localization/LanguageFont.h"
#include "game/localization/Languages.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Checks the path from a language id to a slot number, from there to a font asset and on to its
// face. The first test needs no content. The fixture's tests write small JSON files into a
// temporary folder and load them through a real engine::Resources, so parsing, references and
// error texts are exercised together. The parameterised test loads malformed slot lists and
// matches the message each one gives.
struct SlotCase {
  int languageId;
  int slot;
};

TEST(FontSlotsTest, EachLanguageIsSetInItsSlot) {
  // Ids that belong to no language (-1, 99 and COUNT itself) land in slot 2, the one English uses,
  // so even these give an index within the three slots.
  const SlotCase cases[] = {
      {language::RUSSIAN, 0},
      {language::PORTUGUESE, 1},
      {language::ENGLISH, 2},
      {language::VIETNAMESE, 2},
      {language::INDONESIAN, 2},
      {language::COUNT, 2},
      {-1, 2},
      {99, 2},
  };
  for (const SlotCase& c : cases) {
    EXPECT_EQ(FontSlots::SlotOf(c.languageId), c.slot) << "language " << c.languageId;
  }
}

class FontSlotsContentTest : public ::testing::Test {
 protected:
  // `folder` must stay declared above `resources`: members are built in declaration order, and the
  // path is read here. The types are registered before a test loads its first file.
  FontSlotsContentTest() : resources(engine::ResourcesOptions{folder.path(), nullptr}) {
    RegisterGameContentTypes(resources.types());
    // A different face in every slot, so a language sent to the wrong slot shows.
    Write("Fonts/Cyrillic.json", R"({ "type": "Font", "family": "Noto Sans" })");
    Write("Fonts/Portuguese.json", R"({ "type": "Font", "family": "DejaVu Sans" })");
    Write("Fonts/Others.json", R"({ "type": "Font", "family": "Comfortaa" })");
  }

  // std::ofstream creates no folders, so the parents are made first. The temporary stream closes
  // at the end of its statement, which leaves the file complete for a Load that follows.
  void Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  TempFolder folder;
  engine::Resources resources;
};

TEST_F(FontSlotsContentTest, TheSlotsGiveEachLanguageItsFont) {
  Write("Localization/FontSlots.json", R"({ "type": "FontSlots",
      "slots": ["Fonts/Cyrillic", "Fonts/Portuguese", "Fonts/Others"] })");
  auto slots = resources.Load<FontSlots>(FontSlots::RESOURCE_PATH);
  ASSERT_TRUE(slots) << slots.ErrorText();
  ASSERT_EQ(slots->slots().size(), 3u);

  const std::pair<int, const char*> expected[] = {
      {language::ENGLISH, "Comfortaa"},    {language::VIETNAMESE, "Comfortaa"},
      {language::RUSSIAN, "Noto Sans"},    {language::PORTUGUESE, "DejaVu Sans"},
      {language::INDONESIAN, "Comfortaa"}, {7, "Comfortaa"},
  };
  for (const auto& [languageId, family] : expected) {
    const engine::FontAsset* asset = slots->AssetFor(languageId);
    ASSERT_NE(asset, nullptr) << language::NameOf(languageId);
    EXPECT_EQ(asset->family(), family) << language::NameOf(languageId);
    EXPECT_EQ(slots->FontFor(languageId), asset->font()) << language::NameOf(languageId);
    EXPECT_EQ(slots->FontFor(languageId).familyName(), family) << language::NameOf(languageId);
  }
}

TEST_F(FontSlotsContentTest, SlotsSetInCodeMayLackAFont) {
  FontSlots slots;
  auto cyrillic = resources.Load<engine::FontAsset>("Fonts/Cyrillic");
  ASSERT_TRUE(cyrillic) << cyrillic.ErrorText();
  // Only slot 0 is filled. Russian reads it, while English (slot 2) and Portuguese (slot 1) lie
  // past the end of the list and give a null asset or an invalid font. Unlike a content file,
  // SetSlots takes fewer than three.
  slots.SetSlots({cyrillic.asset});
  EXPECT_EQ(slots.AssetFor(language::RUSSIAN), cyrillic.asset.get());
  EXPECT_EQ(slots.AssetFor(language::ENGLISH), nullptr);
  EXPECT_FALSE(slots.FontFor(language::PORTUGUESE).valid());
}

TEST_F(FontSlotsContentTest, LanguageFontTakesTheSlotsElseTheDefaultFace) {
  // No slots yet: text still gets a face, the library's default.
  EXPECT_EQ(LanguageFont(nullptr, language::RUSSIAN).familyName(), "Comfortaa");
  // The slots file does not exist yet, so the default face is used. The same `resources` must find
  // the file once it is written below, so a failed lookup may not be remembered.
  EXPECT_EQ(LanguageFont(&resources, language::RUSSIAN).familyName(), "Comfortaa");

  Write("Localization/FontSlots.json", R"({ "type": "FontSlots",
      "slots": ["Fonts/Cyrillic", "Fonts/Portuguese", "Fonts/Others"] })");
  EXPECT_EQ(LanguageFont(&resources, language::RUSSIAN).familyName(), "Noto Sans");
  EXPECT_EQ(LanguageFont(&resources, language::PORTUGUESE).familyName(), "DejaVu Sans");
  EXPECT_EQ(LanguageFont(&resources, language::VIETNAMESE).familyName(), "Comfortaa");
}

struct BadSlots {
  const char* name;
  // Raw JSON, pasted in as the value of "slots", which lets a case supply something other than an
  // array.
  const char* slots;
  const char* problem;
};

void PrintTo(const BadSlots& c, std::ostream* out) {
  *out << c.name;
}

// A problem with the whole list names no index; a problem with one entry gives its index from 0,
// so a null in second place is reported as slots[1].
const BadSlots kBadSlots[] = {
    {"TooFew", R"(["Fonts/Cyrillic", "Fonts/Others"])",
     "Localization/FontSlots.json: slots: expected 3 fonts"},
    {"TooMany", R"(["Fonts/Cyrillic", "Fonts/Others", "Fonts/Others", "Fonts/Others"])",
     "Localization/FontSlots.json: slots: expected 3 fonts"},
    {"Null", R"(["Fonts/Cyrillic", null, "Fonts/Others"])",
     "Localization/FontSlots.json: slots[1]: null"},
    {"NoSuchFont", R"(["Fonts/Cyrillic", "Fonts/Portuguese", "Fonts/None"])",
     "Localization/FontSlots.json: slots[2]: no data asset \"Fonts/None\""},
    {"NotAFont", R"(["Fonts/Cyrillic", "Localization/Other", "Fonts/Others"])",
     "Localization/FontSlots.json: slots[1]: \"Localization/Other\" is a FontSlots, not a Font"},
    {"NotAList", R"("Fonts/Others")", "Localization/FontSlots.json: slots: expected an array"},
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class BadSlotsTest : public FontSlotsContentTest, public ::testing::WithParamInterface<BadSlots> {};

TEST_P(BadSlotsTest, AreAProblemOfTheFile) {
  // A well-formed slots file for the NotAFont case to name where a font belongs, so that its type
  // is the only thing wrong with it.
  Write("Localization/Other.json",
        R"({ "type": "FontSlots", "slots": ["Fonts/Others", "Fonts/Others", "Fonts/Others"] })");
  Write("Localization/FontSlots.json",
        std::string(R"({ "type": "FontSlots", "slots": )") + GetParam().slots + " }");
  auto slots = resources.Load<FontSlots>(FontSlots::RESOURCE_PATH);
  EXPECT_FALSE(slots);
  EXPECT_THAT(slots.ErrorText(), HasSubstr(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(FontSlots, BadSlotsTest, ::testing::ValuesIn(kBadSlots),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
