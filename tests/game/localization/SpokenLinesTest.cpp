// Every dialog line that names a voice clip is spoken with its own words:
// the voice maker's script (tools/voice/lines.tsv) has that clip in that
// language with exactly the text shown, so a line changed in one place and
// not the other is caught before the player hears one thing and reads
// another. A line's clip is also in its own language's folder: a Russian
// line with an English voice would be read in one language and heard in
// another.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/localization/Languages.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// "Voice/<code>/<clip>" -> the text the script speaks for it.
std::map<std::string, std::string> ReadVoiceScript(const fs::path& file) {
  std::map<std::string, std::string> spoken;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    std::string clip, code, text;
    std::getline(fields, clip, '\t');
    std::getline(fields, code, '\t');
    std::getline(fields, text);
    spoken["Voice/" + code + "/" + clip] = text;
  }
  return spoken;
}

// One line of a dialog asset in one language: where it is, what it shows and
// the clip it names (empty when unvoiced).
struct VoicedLine {
  std::string where;
  int languageId = language::ENGLISH;
  std::string text;
  std::string voice;
};

// Story, emote and doll-selection lines (LocalizeSO): one entry per language
// in "listLocalizeInfo", each with "TextData" and "AudioData".
std::vector<VoicedLine> LinesOfLocalizeSO(const json& dialog) {
  std::vector<VoicedLine> lines;
  const json& entries = dialog["listLocalizeInfo"];
  for (size_t i = 0; i < entries.size(); ++i) {
    lines.push_back({"listLocalizeInfo[" + std::to_string(i) + "]", static_cast<int>(i),
                     entries[i].value("TextData", ""), entries[i].value("AudioData", "")});
  }
  return lines;
}

std::string StringAt(const json& list, size_t i) {
  return i < list.size() && list[i].is_string() ? list[i].get<std::string>() : "";
}

// Battle lines (BattleDialogSO): the texts in "_textData" and the clips in
// "_audioClipData", both indexed by language id.
std::vector<VoicedLine> LinesOfBattleDialogSO(const json& dialog) {
  std::vector<VoicedLine> lines;
  const json texts = dialog.value("_textData", json::array());
  const json clips = dialog.value("_audioClipData", json::array());
  for (size_t i = 0; i < texts.size() || i < clips.size(); ++i) {
    lines.push_back({"_textData/_audioClipData[" + std::to_string(i) + "]", static_cast<int>(i),
                     StringAt(texts, i), StringAt(clips, i)});
  }
  return lines;
}

struct DialogFolder {
  const char* name;
  const char* folder;  // under content/
  std::vector<VoicedLine> (*linesOf)(const json&);
};

void PrintTo(const DialogFolder& folder, std::ostream* out) {
  *out << folder.name;
}

const DialogFolder kDialogFolders[] = {
    {"BoxChatLines", "BoxChatLocalizeData", LinesOfLocalizeSO},
    {"BattleLines", "BattleDialog", LinesOfBattleDialogSO},
};

class SpokenLinesTest : public ::testing::TestWithParam<DialogFolder> {};

TEST_P(SpokenLinesTest, EveryVoicedLineIsSpokenAsItIsWrittenInItsLanguage) {
  const DialogFolder& folder = GetParam();
  const fs::path source(PDD_SOURCE_DIR);
  const std::map<std::string, std::string> spoken =
      ReadVoiceScript(source / "tools" / "voice" / "lines.tsv");
  ASSERT_FALSE(spoken.empty()) << "no voice script";
  const fs::path root = source / "content" / folder.folder;
  ASSERT_TRUE(fs::is_directory(root)) << root.generic_string() << " is missing";
  int voiced = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const json dialog = json::parse(in, nullptr, false);
    const std::string file = fs::relative(entry.path(), source).generic_string();
    ASSERT_FALSE(dialog.is_discarded()) << file << ": not JSON";
    for (const VoicedLine& line : folder.linesOf(dialog)) {
      if (line.voice.empty()) continue;
      ++voiced;
      const std::string what =
          file + ": " + line.where + " (" + std::string(language::NameOf(line.languageId)) + ")";
      ASSERT_LT(line.languageId, language::COUNT) << what << ": more lines than languages";
      const std::string ownFolder =
          "Voice/" + std::string(language::CODES[static_cast<size_t>(line.languageId)]) + "/";
      EXPECT_EQ(line.voice.rfind(ownFolder, 0), 0u)
          << what << ": " << line.voice << " is not under " << ownFolder;
      const auto found = spoken.find(line.voice);
      ASSERT_NE(found, spoken.end()) << what << ": " << line.voice << " is not in the voice script";
      EXPECT_EQ(found->second, line.text) << what;
    }
  }
  EXPECT_GT(voiced, 0) << "no line in " << folder.folder << " names a voice";
}

INSTANTIATE_TEST_SUITE_P(DialogFolders, SpokenLinesTest, ::testing::ValuesIn(kDialogFolders),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game
