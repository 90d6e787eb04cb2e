// The localization manager: the first language of a start, the lookup of the
// interface texts, the fonts and stepping through the languages.

#include <gtest/gtest.h>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

using LocalizationTest = LocalizationFixture;

// The fixture's table holds two texts, ids 0 and 1, so id 2 is the first one past its end. The
// lookup answers such ids, and negative ones, with an empty string in all five languages.
TEST_F(LocalizationTest, TextsComeInTheCurrentLanguageAndEmptyPastTheTable) {
  Localization& localization = Start();
  // These are the entries of textId 1 in the fixture's LocalizeData.json. A language's id is its
  // index in stringData, so Russian, id 2, reads the third entry.
  const std::pair<int, const char*> retry[] = {
      {language::ENGLISH, "Retry"},        {language::VIETNAMESE, "Thử lại"},
      {language::RUSSIAN, "Повторить"},    {language::PORTUGUESE, "Tentar de novo"},
      {language::INDONESIAN, "Coba lagi"},
  };
  for (const auto& [languageId, text] : retry) {
    localization.ChangeLanguage(languageId);
    EXPECT_EQ(localization.GetStr(1), text) << language::NameOf(languageId);
    EXPECT_EQ(localization.GetStr(2), "") << "one past the last text";
    EXPECT_EQ(localization.GetStr(1000), "");
    EXPECT_EQ(localization.GetStr(-1), "");
  }
}

// The lookup goes by the stored id, and 9 has no column in a table of five languages, so it falls
// back to the first column.
TEST_F(LocalizationTest, AStoredLanguageTheGameDoesNotKnowReadsAsEnglish) {
  Localization& localization = Start();
  // Stored after Start(), because a start writes the language id itself while the player has made
  // no choice and would replace the 9.
  UserData::SetLanguageId(9);
  EXPECT_EQ(Localization::LanguageId(), language::ENGLISH);
  EXPECT_EQ(localization.GetStr(0), "Settings");
}

TEST_F(LocalizationTest, EachLanguageIsSetInItsSlotsFont) {
  Localization& localization = Start();
  // Russian uses slot 0 and Portuguese slot 1 of the fixture's FontSlots.json. The other three
  // languages share slot 2, so Comfortaa is expected three times.
  const std::pair<int, const char*> fonts[] = {
      {language::ENGLISH, "Comfortaa"},    {language::VIETNAMESE, "Comfortaa"},
      {language::RUSSIAN, "Noto Sans"},    {language::PORTUGUESE, "DejaVu Sans"},
      {language::INDONESIAN, "Comfortaa"},
  };
  for (const auto& [languageId, family] : fonts) {
    localization.ChangeLanguage(languageId);
    EXPECT_EQ(localization.GetFont().familyName(), family) << language::NameOf(languageId);
  }
}

TEST_F(LocalizationTest, AFirstStartOnAPortugueseDeviceIsInPortuguese) {
  // This must come before Start(), which picks the language. The fixture's device keeps a
  // reference to this vector, so a plain assignment is enough to change what it reports. English
  // is in the list too, but Portuguese stands first.
  deviceLanguages = {"pt_BR", "en_US"};
  Localization& localization = Start();
  EXPECT_EQ(UserData::LanguageId(), language::PORTUGUESE);
  // CurrentLanguage() is the mark of who chose: 0 while the language comes from the device, 1 once
  // the player has stepped to one.
  EXPECT_EQ(UserData::CurrentLanguage(), 0) << "the device chose, not the player";
  EXPECT_EQ(localization.GetStr(0), "Configurações");
  EXPECT_EQ(localization.GetFont().familyName(), "DejaVu Sans") << "slot 1";
}

// The id stored by the first start is still a valid language at the second. With the player's mark
// at 0 it is not kept, and the device is asked again.
TEST_F(LocalizationTest, UntilThePlayerChoosesTheDeviceDecidesAtEveryStart) {
  deviceLanguages = {"vi_VN"};
  Start();
  EXPECT_EQ(UserData::LanguageId(), language::VIETNAMESE);
  deviceLanguages = {"ru_RU"};
  Restart();
  EXPECT_EQ(UserData::LanguageId(), language::RUSSIAN);
}

// Portuguese is 3, so one step leads to 4, Indonesian, and sets the player's mark to 1. That mark
// makes the next start keep the stored id although the device now asks for Vietnamese.
TEST_F(LocalizationTest, ALanguageStepIsThePlayersChoiceAndOutlastsTheDevice) {
  deviceLanguages = {"pt_PT"};
  Localization& localization = Start();
  localization.StepLanguage();
  EXPECT_EQ(UserData::LanguageId(), language::INDONESIAN);
  EXPECT_EQ(UserData::CurrentLanguage(), 1);

  deviceLanguages = {"vi"};
  // Restart() destroys the object that held the first manager, so the earlier reference must not
  // be used from here on.
  Localization& later = Restart();
  EXPECT_EQ(UserData::LanguageId(), language::INDONESIAN);
  EXPECT_EQ(later.GetStr(0), "Pengaturan");
}

TEST_F(LocalizationTest, AChosenLanguageOutsideTheGamesReadsAsTheDevices) {
  deviceLanguages = {"ru"};
  // Both values are stored before the start that reads them. The mark says the player chose, but 7
  // is not one of the ids 0 to 4, so the start turns to the device.
  UserData::SetCurrentLanguage(1);
  UserData::SetLanguageId(7);
  Start();
  EXPECT_EQ(UserData::LanguageId(), language::RUSSIAN);
}

TEST_F(LocalizationTest, SteppingGoesThroughEveryLanguageAndFromIndonesianBackToEnglish) {
  // The last two pairs are ids outside the range. Adding one to 9 would give 10, so anything
  // without a valid successor has to come out as 0.
  const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {-1, 0}, {9, 0}};
  for (const auto& [from, to] : steps) {
    EXPECT_EQ(Localization::NextLanguage(from), to) << "after " << from;
  }
  // The same wrap through the manager, which also stores the result: 4 becomes 0.
  Localization& localization = Start();
  localization.ChangeLanguage(language::INDONESIAN);
  localization.StepLanguage();
  EXPECT_EQ(UserData::LanguageId(), language::ENGLISH);
}

TEST_F(LocalizationTest, AChangeIsAnnouncedToEveryListenerBeforeItReturns) {
  Localization& localization = Start();
  std::vector<std::string> heard;
  // Listeners run inside ChangeLanguage, in the order they were added here. They look up a text
  // themselves, which shows that the new language is already in force when they are called.
  engine::Subscription first = LanguageEvent::StartListening(
      LanguageEvent::CHANGE_LANGUAGE, [&] { heard.push_back("first " + localization.GetStr(0)); });
  engine::Subscription second = LanguageEvent::StartListening(
      LanguageEvent::CHANGE_LANGUAGE, [&] { heard.push_back("second " + localization.GetStr(0)); });
  localization.ChangeLanguage(language::RUSSIAN);
  EXPECT_EQ(heard, (std::vector<std::string>{"first Настройки", "second Настройки"}));

  // Stopping takes the subscription that StartListening returned and removes that listener alone.
  // The list is cleared so that the next comparison sees just the second change.
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, first);
  heard.clear();
  localization.ChangeLanguage(language::ENGLISH);
  EXPECT_EQ(heard, (std::vector<std::string>{"second Settings"}));
}

TEST_F(LocalizationTest, BannersComeInTheCurrentLanguageWithEnglishForAnyOther) {
  Localization& localization = Start();
  // Three different sprites per language, kept here so that the tests below can compare pointers.
  // A banner from the wrong language or rank would be another object.
  std::array<Localization::BannerList, language::COUNT> banners;
  for (int id = 0; id < language::COUNT; ++id) {
    for (int rank = 0; rank < 3; ++rank) {
      banners[static_cast<size_t>(id)].push_back(
          engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4)), 100.0f));
    }
    localization.SetBannerType(id, banners[static_cast<size_t>(id)]);
  }
  for (int id = 0; id < language::COUNT; ++id) {
    localization.ChangeLanguage(id);
    // Ranks count from zero, so 2 is the last of the three banners and 3, further down, is the
    // first one missing.
    EXPECT_EQ(localization.GetBannerSprite(2), banners[static_cast<size_t>(id)][2])
        << language::NameOf(id);
  }
  localization.ChangeLanguage(language::RUSSIAN);
  EXPECT_EQ(localization.GetBannerSprite(3), nullptr) << "past the last rank";
  EXPECT_EQ(localization.GetBannerSprite(-1), nullptr);
  // Stored directly, with no change announced, while Russian is current. The banner lookup must
  // therefore read the stored id at the time of the call, and 8 leads to the English list.
  UserData::SetLanguageId(8);
  EXPECT_EQ(localization.GetBannerSprite(1), banners[language::ENGLISH][1]);
}

}  // namespace
}  // namespace game
