// Remote values from the local file into the store: what is copied, what is
// refused and reported, and a missing or malformed file.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "services/remote_config/LocalRemoteConfig.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueCopy.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A config built in memory, so the copy is tested without loading an asset. The defaults play no
// part in copying: a variable absent from the values stays absent from the store.
VM_RemoteConfig SmallConfig() {
  VM_RemoteConfig config;
  config.SetData({
      {"ads_interval", DATA_TYPE::NUMBER, "30"},
      {"Skip_Story", DATA_TYPE::BOOLEAN, "true"},
      {"Lips_Scale", DATA_TYPE::BOOLEAN, "false"},
      {"greeting", DATA_TYPE::STRING, "hello"},
  });
  return config;
}

// What the store must hold after copying one value. At most one of the two optionals is set; with
// both empty the key must not exist at all. Booleans are expected in storedInt, because the store
// keeps them as 0 or 1.
struct CopyCase {
  const char* what;
  const char* values;
  const char* key;
  std::optional<int> storedInt;           // nothing: no int stored
  std::optional<std::string> storedText;  // nothing: no text stored
  bool reported;
};

TEST(RemoteValueCopyTest, EachValueIsStoredAsItsTypeOrRefused) {
  // Text is accepted where it spells the variable's type, so "12.5" is stored as 12 and "TRUE" as
  // 1. JSON types are not converted into one another: true is no number, 1 is no boolean and 3 is
  // no text. 1e12 is a number but does not fit an int.
  const CopyCase cases[] = {
      {"a whole number", R"({"ads_interval": 45})", "ads_interval", 45, {}, false},
      {"a fraction truncates toward zero",
       R"({"ads_interval": 45.9})",
       "ads_interval",
       45,
       {},
       false},
      {"a negative fraction truncates toward zero",
       R"({"ads_interval": -2.7})",
       "ads_interval",
       -2,
       {},
       false},
      {"a number as text", R"({"ads_interval": "12.5"})", "ads_interval", 12, {}, false},
      {"a number too big", R"({"ads_interval": 1e12})", "ads_interval", {}, {}, true},
      {"a number that is a word", R"({"ads_interval": "soon"})", "ads_interval", {}, {}, true},
      {"a number that is a flag", R"({"ads_interval": true})", "ads_interval", {}, {}, true},
      {"a boolean", R"({"Skip_Story": false})", "Skip_Story", 0, {}, false},
      {"a boolean in capitals", R"({"Lips_Scale": "TRUE"})", "Lips_Scale", 1, {}, false},
      {"a boolean in mixed case", R"({"Skip_Story": "FaLsE"})", "Skip_Story", 0, {}, false},
      {"a boolean that is a number", R"({"Skip_Story": 1})", "Skip_Story", {}, {}, true},
      {"a boolean that is another word", R"({"Skip_Story": "yes"})", "Skip_Story", {}, {}, true},
      {"a text", R"({"greeting": "bonjour"})", "greeting", {}, "bonjour", false},
      {"an empty text", R"({"greeting": ""})", "greeting", {}, "", false},
      {"a text that is a number", R"({"greeting": 3})", "greeting", {}, {}, true},
      {"a value that is a list", R"({"greeting": ["a"]})", "greeting", {}, {}, true},
  };
  const VM_RemoteConfig config = SmallConfig();
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new store for each case, so a key left by an earlier one cannot satisfy or spoil the
    // checks.
    auto store = engine::KeyValueStore::InMemory();
    const RemoteCopyReport report =
        CopyRemoteValues(config, nlohmann::json::parse(c.values), *store);
    if (c.storedInt) {
      // -999 is expected by no case, so a key that was never written fails instead of passing as
      // 0.
      EXPECT_EQ(store->GetInt(c.key, -999), *c.storedInt);
    } else if (c.storedText) {
      // The fallback differs from the empty text, which tells a stored "" from a missing key.
      EXPECT_EQ(store->GetString(c.key, "<none>"), *c.storedText);
    } else {
      EXPECT_FALSE(store->HasKey(c.key));
    }
    if (c.reported) {
      // Stops before problems[0] is read from an empty list. A refused value gives exactly one
      // problem, which names the variable, and leaves the copied list empty.
      ASSERT_EQ(report.problems.size(), 1u);
      EXPECT_THAT(report.problems[0], HasSubstr(c.key));
      EXPECT_THAT(report.copied, IsEmpty());
    } else {
      EXPECT_THAT(report.problems, IsEmpty());
      EXPECT_THAT(report.copied, ElementsAre(c.key));
    }
  }
}

TEST(RemoteValueCopyTest, ARefusedValueKeepsWhatAnEarlierFetchStored) {
  auto store = engine::KeyValueStore::InMemory();
  store->SetInt("ads_interval", 60);
  const RemoteCopyReport report = CopyRemoteValues(
      SmallConfig(), nlohmann::json::parse(R"({"ads_interval": "soon", "Skip_Story": false})"),
      *store);
  EXPECT_EQ(store->GetInt("ads_interval"), 60);
  // The fallback of -1 tells a stored 0, meaning false, from a key that was not written.
  EXPECT_EQ(store->GetInt("Skip_Story", -1), 0);
  EXPECT_THAT(report.copied, ElementsAre("Skip_Story"));
}

TEST(RemoteValueCopyTest, VariablesTheValuesDoNotHoldAreLeftAloneAndUnknownOnesReported) {
  auto store = engine::KeyValueStore::InMemory();
  game::testing::CapturedLog log;
  const RemoteCopyReport report = CopyRemoteValues(
      SmallConfig(), nlohmann::json::parse(R"({"greeting": "hi", "Skip_Stroy": true})"), *store);
  EXPECT_THAT(report.copied, ElementsAre("greeting"));
  // Just one problem, for the name the config does not list. The three listed variables missing
  // from the values are passed over without a report.
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_THAT(report.problems[0], HasSubstr("Skip_Stroy: not a variable the game reads"));
  // The unknown name is among them: its value true is reported but never reaches the store.
  for (const char* untouched : {"ads_interval", "Skip_Story", "Skip_Stroy", "Lips_Scale"}) {
    EXPECT_FALSE(store->HasKey(untouched)) << untouched;
  }
  EXPECT_THAT(log.Text(), HasSubstr("warning ====> Velmora SDK: Remote Config Skip_Stroy"));
  EXPECT_THAT(log.Text(), HasSubstr("Remote Config fetch success! variable: greeting, value: hi, "
                                    "type String"));
}

class LocalRemoteConfigTest : public ::testing::Test {
 protected:
  // Runs one fetch on a file with the given text. An empty optional writes no file, while an empty
  // text writes an empty one, and the two lead to different results.
  std::optional<RemoteValues> FetchWithFile(std::optional<std::string_view> text) {
    const std::filesystem::path file = folder / LocalRemoteConfig::FILE_NAME;
    if (text) std::ofstream(file, std::ios::binary) << *text;
    LocalRemoteConfig source(file);
    // Tells a callback that delivered no values from one that never ran; both would leave fetched
    // empty. The callback refers to locals of this function, so the answer has to come before
    // Fetch returns, as LocalRemoteConfig does.
    bool answered = false;
    std::optional<RemoteValues> fetched;
    source.Fetch([&](std::optional<RemoteValues> values) {
      answered = true;
      fetched = std::move(values);
    });
    EXPECT_TRUE(answered);
    return fetched;
  }

  TempFolder folder;
  game::testing::CapturedLog log;
};

TEST_F(LocalRemoteConfigTest, AFileOfValuesIsFetched) {
  const auto values = FetchWithFile(R"({ "ads_interval": 45.9, "Skip_Story": "False" })");
  ASSERT_TRUE(values);
  EXPECT_EQ(values->size(), 2u);
  // The fetch hands values over as the file has them, fraction included. Cutting 45.9 to 45 is the
  // work of CopyRemoteValues, which knows the types.
  EXPECT_EQ(values->at("ads_interval"), 45.9);
  EXPECT_THAT(log.Text(), Not(HasSubstr("error")));
}

TEST_F(LocalRemoteConfigTest, NoFileIsTheNormalCase) {
  EXPECT_FALSE(FetchWithFile(std::nullopt));
  // A missing file is logged as plain information, with neither a warning nor an error, because a
  // game without remote values runs on its defaults.
  EXPECT_THAT(log.Text(), HasSubstr("info ====> Velmora SDK: No remote values in"));
  EXPECT_THAT(log.Text(), Not(HasSubstr("error")));
  EXPECT_THAT(log.Text(), Not(HasSubstr("warning")));
}

TEST_F(LocalRemoteConfigTest, AMalformedFileIsReportedAndIgnored) {
  // Two stages can refuse a file. The cut-off object and the empty file fail to parse; the list
  // and the bare 45 are valid JSON but not an object of named values. Both stages end in a logged
  // error and no values.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "ads_interval": 45, )", "not valid JSON"},
      {"", "not valid JSON"},
      {R"([ "ads_interval", 45 ])", "must be one object"},
      {"45", "must be one object"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // Each round overwrites the same file in the fixture's folder.
    EXPECT_FALSE(FetchWithFile(text));
    EXPECT_THAT(log.Text(), HasSubstr(message));
    EXPECT_THAT(log.Text(), HasSubstr("error ====> Velmora SDK: Remote values in"));
  }
}

}  // namespace
}  // namespace services
