// Dialog lines as content: the current language's line and voice of an
// asset found by kind and number, nothing for a missing one, and the checks
// that keep a short or misfiled dialog out of the game.

#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "game/localization/LocalizeSO.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

using Configs::LOCALIZE_TYPE;

// The entries stand in the order of the language ids: English, Vietnamese, Russian, Portuguese,
// Indonesian. The Portuguese line has an empty voice on purpose, since a line may be text only.
constexpr const char* kFiveLines = R"({ "type": "LocalizeSO", "listLocalizeInfo": [
    { "TextData": "Hello!", "AudioData": "Voice/en/hello" },
    { "TextData": "Xin chào!", "AudioData": "Voice/vi/hello" },
    { "TextData": "Привет!", "AudioData": "Voice/ru/hello" },
    { "TextData": "Olá!", "AudioData": "" },
    { "TextData": "Halo!", "AudioData": "Voice/id/hello" } ] })";

class DialogLinesTest : public LocalizationFixture {};

// Russian has id 2, so the third entry is returned. The line carries the path of its voice even
// though no such clip exists, and Voice() then gives null instead of the whole lookup failing.
TEST_F(DialogLinesTest, TheLineOfTheCurrentLanguageWithItsVoice) {
  Write("BoxChatLocalizeData/Emote/Emote12.json", kFiveLines);
  Localization& localization = Start();
  localization.ChangeLanguage(language::RUSSIAN);
  const std::optional<LocalizeInfo> line =
      localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::EMOTE, 12);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->TextData, "Привет!");
  EXPECT_EQ(line->AudioData, "Voice/ru/hello");
  EXPECT_EQ(line->Voice(), nullptr) << "no clip was made for it: read, not heard";

  // The same asset is asked again after the switch, so the line must follow the language of the
  // moment and not the one of the first lookup.
  localization.ChangeLanguage(language::PORTUGUESE);
  const std::optional<LocalizeInfo> unspoken =
      localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::EMOTE, 12);
  ASSERT_TRUE(unspoken.has_value());
  EXPECT_EQ(unspoken->TextData, "Olá!");
  EXPECT_EQ(unspoken->AudioData, "");
}

TEST_F(DialogLinesTest, AStoryLineIsTakenFromTheCurrentStorysFolder) {
  Write("BoxChatLocalizeData/Story/Story03/Story07.json", kFiveLines);
  Localization& localization = Start();
  UserData::SetCurrentLevel(3);
  EXPECT_TRUE(localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::STORY, 7).has_value());
  UserData::SetCurrentLevel(4);
  EXPECT_FALSE(localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::STORY, 7).has_value());
}

// Only the first SELECT line is written. Asking for the next number and for another kind shows
// that neither falls back to a line that does exist.
TEST_F(DialogLinesTest, NothingForALineThatIsNotThere) {
  Write("BoxChatLocalizeData/Sellect/Sellect01.json", kFiveLines);
  Localization& localization = Start();
  EXPECT_TRUE(localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::SELECT, 1).has_value());
  EXPECT_FALSE(localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::SELECT, 2).has_value());
  EXPECT_FALSE(localization.GetBoxChatLocalizeData(LOCALIZE_TYPE::BATTLE, 1).has_value());
}

// A dialog with one broken rule, and the message that has to name the file, the field and the
// problem.
struct BrokenDialogCase {
  const char* name;
  const char* file;
  const char* error;  // as --validate-content prints it
};

// Makes a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const BrokenDialogCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenDialogTest : public LocalizationFixture,
                         public ::testing::WithParamInterface<BrokenDialogCase> {};

TEST_P(BrokenDialogTest, IsRefusedWithFileAndField) {
  Write("BoxChatLocalizeData/Emote/Emote01.json", GetParam().file);
  auto dialog = rt.resources()->Load<LocalizeSO>("BoxChatLocalizeData/Emote/Emote01");
  EXPECT_FALSE(dialog);
  // The expected text may stand anywhere in the error, so words around it do not break the test.
  EXPECT_NE(dialog.ErrorText().find(GetParam().error), std::string::npos) << dialog.ErrorText();
}

// Each case breaks one rule and keeps the others. The index in a message is the language id: entry
// 1 is the Vietnamese line, and entry 2 is Russian, whose voice must be under Voice/ru/. Leaving
// out AudioData is not itself an error, so the other entries do without it.
const BrokenDialogCase kBrokenDialogs[] = {
    {"FewerThanFiveLanguages", R"({ "type": "LocalizeSO", "listLocalizeInfo": [
        { "TextData": "Hello!" }, { "TextData": "Xin chào!" }, { "TextData": "Привет!" },
        { "TextData": "Olá!" } ] })",
     "BoxChatLocalizeData/Emote/Emote01.json: listLocalizeInfo: 4 lines; a dialog needs one per "
     "language"},
    {"AnEmptyLine", R"({ "type": "LocalizeSO", "listLocalizeInfo": [
        { "TextData": "Hello!" }, { "TextData": "" }, { "TextData": "Привет!" },
        { "TextData": "Olá!" }, { "TextData": "Halo!" } ] })",
     "BoxChatLocalizeData/Emote/Emote01.json: listLocalizeInfo[1].TextData: the Vietnamese line "
     "is empty"},
    {"AVoiceOfAnotherLanguage", R"({ "type": "LocalizeSO", "listLocalizeInfo": [
        { "TextData": "Hello!" }, { "TextData": "Xin chào!" },
        { "TextData": "Привет!", "AudioData": "Voice/en/hello" },
        { "TextData": "Olá!" }, { "TextData": "Halo!" } ] })",
     "BoxChatLocalizeData/Emote/Emote01.json: listLocalizeInfo[2].AudioData: \"Voice/en/hello\" "
     "is not a Russian voice: those are under Voice/ru/"},
};

INSTANTIATE_TEST_SUITE_P(LocalizeSO, BrokenDialogTest, ::testing::ValuesIn(kBrokenDialogs),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
