// The device's language as the game's first language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/DeviceLanguage.h"
#include "game/localization/Languages.h"

namespace game {
namespace {

// A locale name as a device may report it, with or without region, encoding or modifier.
struct LocaleCase {
  const char* locale;
  int languageId;
};

// The part before "_", "-", "." or "@" must equal a known code in full, in either case. "vie",
// "ind" and "russian" only begin like one and give English. "in" is the older code for Indonesian.
TEST(DeviceLanguageTest, EachLocaleMapsToItsLanguage) {
  const LocaleCase cases[] = {
      {"vi", language::VIETNAMESE},    {"vi_VN.UTF-8", language::VIETNAMESE},
      {"ru", language::RUSSIAN},       {"ru_UA", language::RUSSIAN},
      {"pt_BR", language::PORTUGUESE}, {"pt-PT", language::PORTUGUESE},
      {"PT", language::PORTUGUESE},    {"id_ID", language::INDONESIAN},
      {"in", language::INDONESIAN},    {"in_ID.utf8", language::INDONESIAN},
      {"en_US", language::ENGLISH},    {"fr_FR", language::ENGLISH},
      {"C", language::ENGLISH},        {"POSIX", language::ENGLISH},
      {"", language::ENGLISH},         {"vie", language::ENGLISH},
      {"russian", language::ENGLISH},  {"ru@latin", language::RUSSIAN},
      {"ja_JP", language::ENGLISH},    {"ind", language::ENGLISH},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(LanguageIdOfLocale(c.locale), c.languageId) << '"' << c.locale << '"';
  }
}

// Only the first entry counts: German is not offered, so the Vietnamese behind it is not tried and
// English is used. An empty list gives English too.
TEST(DeviceLanguageTest, TheMostPreferredLanguageDecides) {
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{"ru_RU", "pt_BR"}), language::RUSSIAN);
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{"de_DE", "vi_VN"}), language::ENGLISH);
  EXPECT_EQ(LanguageIdOfDevice(std::vector<std::string>{}), language::ENGLISH);
}

struct FirstCase {
  int checkLanguage;
  int stored;
  int device;
  int first;
};

// With checkLanguage 0 the device decides, whatever is stored. With 1 the stored id wins if it is
// one of the ids 0 to 4; 5 and -1 are outside, so the device's language is used again.
TEST(DeviceLanguageTest, TheFirstLanguageIsThePlayersOnceChosen) {
  const FirstCase cases[] = {
      {0, language::RUSSIAN, language::PORTUGUESE, language::PORTUGUESE},
      {0, language::ENGLISH, language::VIETNAMESE, language::VIETNAMESE},
      {1, language::RUSSIAN, language::PORTUGUESE, language::RUSSIAN},
      {1, language::ENGLISH, language::VIETNAMESE, language::ENGLISH},
      {1, 5, language::INDONESIAN, language::INDONESIAN},
      {1, -1, language::RUSSIAN, language::RUSSIAN},
      {0, 42, language::ENGLISH, language::ENGLISH},
  };
  for (const FirstCase& c : cases) {
    EXPECT_EQ(FirstLanguage(c.checkLanguage, c.stored, c.device), c.first)
        << "checkLanguage " << c.checkLanguage << ", stored " << c.stored << ", device "
        << c.device;
  }
}

}  // namespace
}  // namespace game
