// Every dialog line that names a voice clip is spoken with its own words:
// the voice maker's script (tools/voice/lines.tsv) has that clip in that
// language with exactly the text shown, so a line changed in one place and
// not the other is caught before the player hears one thing and reads
// another.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "game/localization/Languages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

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

TEST(SpokenLinesTest, EveryVoicedLineIsSpokenAsItIsWritten) {
  const fs::path source(PDD_SOURCE_DIR);
  const std::map<std::string, std::string> spoken =
      ReadVoiceScript(source / "tools" / "voice" / "lines.tsv");
  ASSERT_FALSE(spoken.empty()) << "no voice script";
  int voiced = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(source / "content" / "BoxChatLocalizeData")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json dialog = nlohmann::json::parse(in, nullptr, false);
    const std::string file = fs::relative(entry.path(), source).generic_string();
    ASSERT_FALSE(dialog.is_discarded()) << file << ": not JSON";
    const nlohmann::json& lines = dialog["listLocalizeInfo"];
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string voice = lines[i].value("AudioData", "");
      if (voice.empty()) continue;
      ++voiced;
      const auto found = spoken.find(voice);
      ASSERT_NE(found, spoken.end())
          << file << ": listLocalizeInfo[" << i << "]: " << voice << " is not in the voice script";
      EXPECT_EQ(found->second, lines[i].value("TextData", ""))
          << file << ": listLocalizeInfo[" << i << "] (" << language::NameOf(static_cast<int>(i))
          << ")";
    }
  }
  EXPECT_GT(voiced, 0) << "no dialog line names a voice";
}

}  // namespace
}  // namespace game
