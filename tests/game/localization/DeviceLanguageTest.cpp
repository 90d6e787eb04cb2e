// The device's language as the game's first language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/DeviceLanguage.h"
#include "game/localization/Languages.h"

namespace game {
namespace {

struct LocaleCase {
  const char* locale;
  int languageId;
};

TEST(DeviceLanguageTest, EachLocaleMapsToItsLanguage) {
  const LocaleCase cases[] = {
      {"vi", language::kVietnamese},    {"vi_VN.UTF-8", language::kVietnamese},
      {"ru", language::kRussian},       {"ru_UA", language::kRussian},
      {"pt_BR", language::kPortuguese}, {"pt-PT", language::kPortuguese},
      {"PT", language::kPortuguese},    {"id_ID", language::kIndonesian},
      {"in", language::kIndonesian},    {"in_ID.utf8", language::kIndonesian},
      {"en_US", language::kEnglish},    {"fr_FR", language::kEnglish},
      {"C", language::kEnglish},        {"POSIX", language::kEnglish},
      {"", language::kEnglish},         {"vie", language::kEnglish},
      {"russian", language::kEnglish},  {"ru@latin", language::kRussian},
      {"ja_JP", language::kEnglish},    {"ind", language::kEnglish},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(LanguageIdOfLocale(c.locale), c.languageId) << '"' << c.locale << '"';
  }
}

TEST(DeviceLanguageTest, TheMostPreferredLanguageDecides) {
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{"ru_RU", "pt_BR"}), language::kRussian);
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{"de_DE", "vi_VN"}), language::kEnglish);
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{}), language::kEnglish);
}

struct FirstCase {
  int checkLanguage;
  int stored;
  int device;
  int first;
};

TEST(DeviceLanguageTest, TheFirstLanguageIsThePlayersOnceChosen) {
  const FirstCase cases[] = {
      {0, language::kRussian, language::kPortuguese, language::kPortuguese},
      {0, language::kEnglish, language::kVietnamese, language::kVietnamese},
      {1, language::kRussian, language::kPortuguese, language::kRussian},
      {1, language::kEnglish, language::kVietnamese, language::kEnglish},
      {1, 5, language::kIndonesian, language::kIndonesian},
      {1, -1, language::kRussian, language::kRussian},
      {0, 42, language::kEnglish, language::kEnglish},
  };
  for (const FirstCase& c : cases) {
    EXPECT_EQ(FirstLanguage(c.checkLanguage, c.stored, c.device), c.first)
        << "checkLanguage " << c.checkLanguage << ", stored " << c.stored << ", device "
        << c.device;
  }
}

}  // namespace
}  // namespace game
