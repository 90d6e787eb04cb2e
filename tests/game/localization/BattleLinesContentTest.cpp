// The battle's words as written in the content: every judging set from 1 to
// 10 has the opponent's line and the player's, each flagged for the doll that
// says it (the flag puts the bubble on her side) and voiced with its own
// clip in every language; and the opponents' names are a pool of distinct
// given names, so two battles in a row rarely meet the same girl.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/text/FontCoverage.h"
#include "game/localization/Languages.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The judging sets run 1..10 and wrap; the bot's line is read first.
constexpr int kBattleSetCount = 10;

json ReadBattleContent(const std::string& pathInContent) {
  std::ifstream in(fs::path(PDD_SOURCE_DIR) / "content" / pathInContent);
  if (!in) return json();
  return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

struct BattleSpeaker {
  const char* name;  // the asset's prefix under BattleDialog/
  bool isPlayer;
  const char* clipPrefix;
};

void PrintTo(const BattleSpeaker& speaker, std::ostream* out) {
  *out << speaker.name;
}

const BattleSpeaker kBattleSpeakers[] = {
    {"Bot", false, "battle_bot_"},
    {"Player", true, "battle_player_"},
};

class BattleLinesContentTest : public ::testing::TestWithParam<BattleSpeaker> {};

TEST_P(BattleLinesContentTest, EverySetHasALineForItsSpeakerInEveryLanguage) {
  const BattleSpeaker& speaker = GetParam();
  for (int set = 1; set <= kBattleSetCount; ++set) {
    const std::string file = fmt::format("BattleDialog/{}{}.json", speaker.name, set);
    SCOPED_TRACE(file);
    const json dialog = ReadBattleContent(file);
    ASSERT_TRUE(dialog.is_object()) << "missing or not JSON";
    EXPECT_EQ(dialog.value("type", ""), "BattleDialogSO");
    EXPECT_EQ(dialog.value("_isPlayer", !speaker.isPlayer), speaker.isPlayer)
        << "the bubble would open beside the other doll";
    const json texts = dialog.value("_textData", json::array());
    const json clips = dialog.value("_audioClipData", json::array());
    ASSERT_EQ(texts.size(), static_cast<size_t>(language::COUNT));
    ASSERT_EQ(clips.size(), static_cast<size_t>(language::COUNT));
    for (int id = 0; id < language::COUNT; ++id) {
      const size_t i = static_cast<size_t>(id);
      EXPECT_TRUE(texts[i].is_string() && !texts[i].get<std::string>().empty())
          << language::NameOf(id) << " has no line";
      EXPECT_EQ(clips[i],
                fmt::format("Voice/{}/{}{:02}", language::CODES[i], speaker.clipPrefix, set))
          << language::NameOf(id) << " speaks another set's clip";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BattleSpeakers, BattleLinesContentTest,
                         ::testing::ValuesIn(kBattleSpeakers),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A letter of a given name written in Latin script, the one script every
// language's font has: basic Latin, its accented letters (Latin-1,
// Extended-A/B, Extended Additional), and an inner hyphen or apostrophe.
bool IsLatinNameCharacter(char32_t c) {
  const bool basic =
      (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'-' || c == U'\'';
  const bool accented =
      (c >= 0xC0 && c < 0x250 && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c < 0x1F00);
  return basic || accented;
}

TEST(OpponentNamesContentTest, APoolOfDistinctGivenNames) {
  const json list = ReadBattleContent("Battle/OpponentNames.json");
  ASSERT_TRUE(list.is_object()) << "Battle/OpponentNames.json is missing or not JSON";
  EXPECT_EQ(list.value("type", ""), "OpponentNames");
  const json names = list.value("names", json::array());
  ASSERT_FALSE(names.empty());
  std::set<std::string> seen;
  for (const json& entry : names) {
    ASSERT_TRUE(entry.is_string()) << entry.dump();
    const std::string name = entry.get<std::string>();
    const std::vector<char32_t> other = engine::MissingCharacters(name, IsLatinNameCharacter);
    EXPECT_TRUE(!name.empty() && other.empty())
        << "\"" << name << "\" is not one given name in Latin letters";
    EXPECT_TRUE(seen.insert(name).second) << "\"" << name << "\" is in the list twice";
  }
}

}  // namespace
}  // namespace game
