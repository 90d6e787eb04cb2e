// The device's analytics file: one valid JSON line per record in the order
// given, a new file once it would pass 1 MB, and a folder that cannot be
// written keeps a bounded number of records in memory and says so once.

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsFile.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace services {
namespace {

using ::testing::HasSubstr;

// Reads the file back one line at a time and parses each line separately, so the size of the
// result is the number of lines on disk. A file that does not exist gives an empty list, because
// the stream fails to open and the first getline ends the loop.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // With exceptions off, a line that is not valid JSON becomes a discarded value and still
    // counts. The tests can then report it instead of ending in a throw.
    lines.push_back(nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false));
  }
  return lines;
}

// The same time on every call, so a whole record can be compared with a literal, its time
// included.
AnalyticsFile::Clock FixedClock() {
  return [] { return std::string("2026-12-26T08:00:00.000Z"); };
}

TEST(AnalyticsFileTest, EachRecordIsOneJsonLineInOrder) {
  TempFolder folder;
  AnalyticsFile file(folder.path(), FixedClock());
  file.LogEvent("start_level_1");
  file.LogAttribution("af_inters_displayed", {});
  file.LogImpression({{"ad_platform", std::string("House")}, {"value", 0.25}});
  // A raw line break here would split the record in two and make five lines, so the count of four
  // below also checks the escaping.
  file.LogEvent("say \"hi\"\n");

  const std::vector<nlohmann::json> lines = ReadLines(folder / AnalyticsFile::FILE_NAME);
  ASSERT_EQ(lines.size(), 4u);
  // Stops the test before the lookups by key, which throw on a discarded value.
  for (const nlohmann::json& line : lines) ASSERT_FALSE(line.is_discarded());
  // Compares the whole object, so an extra field would fail as well. The line break inside the raw
  // string is only white space between JSON tokens.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2026-12-26T08:00:00.000Z",
      "kind":"event","name":"start_level_1"})"));
  EXPECT_EQ(lines[1]["kind"], "attribution");
  EXPECT_EQ(lines[1]["values"], nlohmann::json::object()) << "an empty map, never missing";
  EXPECT_EQ(lines[2]["kind"], "impression");
  EXPECT_EQ(lines[2]["name"], "ad_impression");
  EXPECT_EQ(lines[2]["ad_platform"], "House");
  EXPECT_EQ(lines[2]["value"], 0.25);
  EXPECT_EQ(lines[3]["name"], "say \"hi\"\n") << "quotes and breaks stay inside the line";
  EXPECT_EQ(file.PendingLines(), 0u);
}

TEST(AnalyticsFileTest, AppendsToTheFileOfAnEarlierRun) {
  TempFolder folder;
  // Each temporary is destroyed at the end of its statement, so the second one starts on a file
  // that an earlier object has finished with.
  AnalyticsFile(folder.path(), FixedClock()).LogEvent("first_run");
  AnalyticsFile(folder.path(), FixedClock()).LogEvent("second_run");
  const std::vector<nlohmann::json> lines = ReadLines(folder / AnalyticsFile::FILE_NAME);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "first_run");
  EXPECT_EQ(lines[1]["name"], "second_run");
}

TEST(AnalyticsFileTest, AFileThatWouldPassOneMegabyteIsMovedAsideAndANewOneStarts) {
  TempFolder folder;
  AnalyticsFile file(folder.path(), FixedClock());
  const std::string name(200, 'x');
  // file_size throws when the file is missing, so this is called only after a record has been
  // logged. It also requires the new file to be there as soon as the old one has been moved aside.
  const auto size = [&] { return std::filesystem::file_size(folder / AnalyticsFile::FILE_NAME); };
  int written = 0;
  while (!std::filesystem::exists(folder / AnalyticsFile::ROTATED_FILE_NAME)) {
    // The number is taken before it is raised: names end in 0, 1, 2 and so on, and the last one
    // logged ends in written - 1.
    file.LogEvent(name + std::to_string(written++));
    ASSERT_LE(size(), AnalyticsFile::ROTATE_BYTES) << "after " << written << " lines";
    // Ends the loop if no rotation ever happens.
    ASSERT_LT(written, 10000) << "never rotated";
  }
  const auto rotated = std::filesystem::file_size(folder / AnalyticsFile::ROTATED_FILE_NAME);
  EXPECT_LE(rotated, AnalyticsFile::ROTATE_BYTES);
  // A record here is 200 letters, at most four digits and a few short fields, which is under 300
  // bytes. A file that had no room for one more must therefore lie within 300 bytes of the limit.
  EXPECT_GT(rotated, AnalyticsFile::ROTATE_BYTES - 300) << "it was full when moved aside";
  // The line that did not fit starts the new file; nothing is lost.
  const std::vector<nlohmann::json> fresh = ReadLines(folder / AnalyticsFile::FILE_NAME);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0]["name"], name + std::to_string(written - 1));
  // Of the records written, one is in the new file and the others are here. With 5 written, names
  // 0 to 3 would be here and name 4 in the new file.
  EXPECT_EQ(ReadLines(folder / AnalyticsFile::ROTATED_FILE_NAME).size(),
            static_cast<size_t>(written - 1));
}

TEST(AnalyticsFileTest, AnUnwritableFolderKeepsABoundedQueueAndSaysSoOnce) {
  TempFolder folder;
  // A file where the folder should be: nothing can be written below it,
  // whoever runs the test.
  std::ofstream(folder / "blocked") << "not a folder";
  // Made before the file object, so that anything logged from its constructor on is caught too.
  game::testing::CapturedLog log;
  AnalyticsFile file(folder / "blocked", FixedClock());
  const size_t extra = 20;
  // The first MAX_PENDING_LINES records fill the queue, and each of the 20 after that pushes one
  // out.
  for (size_t i = 0; i < AnalyticsFile::MAX_PENDING_LINES + extra; ++i) {
    file.LogEvent("event_" + std::to_string(i));
  }
  EXPECT_EQ(file.PendingLines(), AnalyticsFile::MAX_PENDING_LINES);
  EXPECT_EQ(file.DroppedLines(), extra) << "the oldest give way";
  const std::string text = log.Text();
  const auto count = [&text](const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("the game plays on"), 1u) << text;
  EXPECT_EQ(count("older ones are given up"), 1u) << text;
}

TEST(AnalyticsFileTest, WaitingRecordsAreWrittenInOrderOnceTheFolderCanBeWritten) {
  TempFolder folder;
  const std::filesystem::path place = folder / "later";
  // The temporary stream closes at the end of this statement, so no open handle is left when the
  // file is removed below.
  std::ofstream(place) << "in the way";
  AnalyticsFile file(place, FixedClock());
  file.LogEvent("one");
  file.LogEvent("two");
  EXPECT_EQ(file.PendingLines(), 2u);
  std::filesystem::remove(place);
  std::filesystem::create_directories(place);
  // The folder is usable by now, but this next record is what sets off the writing. The waiting
  // ones must go out ahead of it to keep the order one, two, three.
  file.LogEvent("three");
  EXPECT_EQ(file.PendingLines(), 0u);
  const std::vector<nlohmann::json> lines = ReadLines(place / AnalyticsFile::FILE_NAME);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "one");
  EXPECT_EQ(lines[1]["name"], "two");
  EXPECT_EQ(lines[2]["name"], "three");
}

}  // namespace
}  // namespace services
