// The remote-config asset: the variables with their types and defaults as
// content writes them, the checks that refuse a broken one, and the game's
// own asset listing every variable the game reads.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/Resources.h"
#include "game/content/GameContentTypes.h"
#include "game/services/RemoteVariables.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueText.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/wardrobe/CookedContent.h"

namespace game {
namespace {

using services::DATA_TYPE;
using services::VM_RemoteConfig;
using ::testing::HasSubstr;

// Runs the real loader on a content folder of its own. The folder is declared before the resources
// because its path is needed to construct them, and the content types are registered before
// anything is loaded, so that "VM_RemoteConfig" in the file can be resolved.
class RemoteConfigAssetTest : public ::testing::Test {
 protected:
  RemoteConfigAssetTest() : resources(engine::ResourcesOptions{folder.path(), nullptr}) {
    RegisterGameContentTypes(resources.types());
  }

  // Wraps the given entries in the asset's outer object, so a case writes just the list items.
  // Each call replaces the file at the same path.
  engine::LoadResult<VM_RemoteConfig> LoadWith(std::string_view entries) {
    const std::filesystem::path path = folder / "RemoteConfig" / "RemoteConfigData.json";
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before Load opens it.
    std::ofstream(path, std::ios::binary)
        << R"({ "type": "VM_RemoteConfig", "data": [)" << entries << "] }";
    return resources.Load<VM_RemoteConfig>(VM_RemoteConfig::RESOURCE_PATH);
  }

  TempFolder folder;
  engine::Resources resources;
};

TEST_F(RemoteConfigAssetTest, ReadsEveryVariableWithItsTypeAndDefault) {
  auto config = LoadWith(R"(
      { "VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "-30" },
      { "VariableName": "Skip_Story", "Type": "BOOLEAN", "DefaultValue": "TRUE" },
      { "VariableName": "greeting", "Type": "STRING", "DefaultValue": "" })");
  ASSERT_TRUE(config) << config.ErrorText();
  ASSERT_EQ(config->Data().size(), 3u);
  EXPECT_EQ(config->Data()[0].VariableName, "ads_interval");
  EXPECT_EQ(config->Data()[0].Type, DATA_TYPE::NUMBER);
  // Defaults stay text after loading: "-30" and "TRUE" come back as written, and turning them into
  // numbers or booleans is left to the reader. The type decides what text is accepted, so the
  // empty default of the STRING entry is valid where a NUMBER would be refused.
  EXPECT_EQ(config->Data()[0].DefaultValue, "-30");
  EXPECT_EQ(config->Data()[1].Type, DATA_TYPE::BOOLEAN);
  EXPECT_EQ(config->Data()[1].DefaultValue, "TRUE");
  EXPECT_EQ(config->Data()[2].Type, DATA_TYPE::STRING);

  // Names are found exactly as written, letter case included.
  ASSERT_NE(config->Find("Skip_Story"), nullptr);
  EXPECT_EQ(config->Find("Skip_Story")->Type, DATA_TYPE::BOOLEAN);
  EXPECT_EQ(config->Find("skip_story"), nullptr);
  // One letter short of a listed name, so a lookup that accepted a prefix would fail here.
  EXPECT_EQ(config->Find("ads_interva"), nullptr);
}

// One broken asset and the two pieces of text its error must contain. The field is checked
// together with the file name, the message apart from it.
struct BrokenAssetCase {
  const char* what;
  const char* entries;
  const char* field;    // where the problem is, as the message names it
  const char* message;  // part of what it says
};

TEST_F(RemoteConfigAssetTest, ABrokenAssetIsRefusedNamingFileFieldAndProblem) {
  // Two cases put the fault behind valid entries, so the index in the message has to be that of
  // the bad entry and not simply 0. In the duplicate case another variable stands between the two,
  // which means names are compared across the whole list; the later one is blamed and the message
  // points back to data[0]. 3000000000 is refused because a 32-bit int ends at 2147483647.
  const BrokenAssetCase cases[] = {
      {"an unknown type", R"({ "VariableName": "a", "Type": "INTEGER", "DefaultValue": "1" })",
       "data[0].Type", "INTEGER"},
      {"a number with a fraction",
       R"({ "VariableName": "a", "Type": "NUMBER", "DefaultValue": "1" },
          { "VariableName": "b", "Type": "NUMBER", "DefaultValue": "3.5" })",
       "data[1].DefaultValue", "\"3.5\" is not a whole number"},
      {"a number that is a word",
       R"({ "VariableName": "a", "Type": "NUMBER", "DefaultValue": "thirty" })",
       "data[0].DefaultValue", "\"thirty\" is not a whole number"},
      {"an empty number", R"({ "VariableName": "a", "Type": "NUMBER", "DefaultValue": "" })",
       "data[0].DefaultValue", "is not a whole number"},
      {"a number beyond 32 bits",
       R"({ "VariableName": "a", "Type": "NUMBER", "DefaultValue": "3000000000" })",
       "data[0].DefaultValue", "is not a whole number"},
      {"a boolean that is neither word",
       R"({ "VariableName": "a", "Type": "BOOLEAN", "DefaultValue": "yes" })",
       "data[0].DefaultValue", "\"yes\" is neither \"true\" nor \"false\""},
      {"a boolean written as a number",
       R"({ "VariableName": "a", "Type": "BOOLEAN", "DefaultValue": "1" })", "data[0].DefaultValue",
       "is neither"},
      {"a name given twice",
       R"({ "VariableName": "Skip_Story", "Type": "BOOLEAN", "DefaultValue": "true" },
          { "VariableName": "x", "Type": "STRING", "DefaultValue": "" },
          { "VariableName": "Skip_Story", "Type": "BOOLEAN", "DefaultValue": "false" })",
       "data[2].VariableName", "\"Skip_Story\" is already the name of data[0]"},
      {"a variable without a name",
       R"({ "VariableName": "", "Type": "STRING", "DefaultValue": "x" })", "data[0].VariableName",
       "needs a name"},
  };
  for (const BrokenAssetCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one path. Dropping unused assets before the file is rewritten keeps a result
    // held from an earlier case from answering for this one.
    resources.UnloadUnused();
    auto config = LoadWith(c.entries);
    ASSERT_FALSE(config);
    const std::string text = config.ErrorText();
    // The error starts its location with the path relative to the content folder, then a colon and
    // the field, as in "RemoteConfig/RemoteConfigData.json: data[0].Type".
    EXPECT_THAT(text, HasSubstr(std::string("RemoteConfig/RemoteConfigData.json: ") + c.field));
    EXPECT_THAT(text, HasSubstr(c.message));
  }
}

TEST(RemoteValueTextTest, ReadsWholeNumbersAndBooleanWords) {
  // An empty optional means the text is refused. The whole text has to be the number: "12a" does
  // not read as 12, and the leading space in " 1" is not skipped. 2147483647 is the largest int,
  // so one more is refused instead of wrapping round.
  const std::pair<const char*, std::optional<int>> numbers[] = {
      {"30", 30}, {"-12", -12}, {"0", 0},   {"2147483647", 2147483647}, {"3.5", {}},
      {"", {}},   {"12a", {}},  {" 1", {}}, {"2147483648", {}},         {"true", {}},
  };
  for (const auto& [text, expected] : numbers) {
    EXPECT_EQ(services::ParseIntText(text), expected) << '"' << text << '"';
  }
  // Letter case is ignored but spaces are not trimmed, so "true " with its trailing space is
  // refused, and so is "1".
  const std::pair<const char*, std::optional<bool>> booleans[] = {
      {"true", true},   {"TRUE", true},   {"True", true},   {"tRuE", true},
      {"false", false}, {"FALSE", false}, {"False", false}, {"yes", {}},
      {"1", {}},        {"", {}},         {"true ", {}},
  };
  for (const auto& [text, expected] : booleans) {
    EXPECT_EQ(services::ParseBoolText(text), expected) << '"' << text << '"';
    // StringToBool cannot tell "false" from text that is no boolean: for "yes" ParseBoolText gives
    // nothing while StringToBool gives false. Code that must report a bad value needs the former.
    EXPECT_EQ(services::StringToBool(text), expected.value_or(false)) << '"' << text << '"';
  }
}

TEST(RemoteValueTextTest, NumbersTruncateTowardZero) {
  // The fraction is dropped before the range counts, so 2147483647.9 still fits as 2147483647
  // while 2147483648.0 gives nothing. The refusal matters because converting a double beyond the
  // range of int is undefined in C++.
  const std::pair<double, std::optional<int>> cases[] = {
      {45.9, 45},         {-45.9, -45},
      {0.99, 0},          {-0.5, 0},
      {7.0, 7},           {2147483647.9, 2147483647},
      {2147483648.0, {}}, {-2147483649.0, {}},
      {1e300, {}},
  };
  for (const auto& [number, expected] : cases) {
    EXPECT_EQ(services::TruncateToInt(number), expected) << number;
  }
}

// Every variable the game reads has its line in the game's own asset, with
// the type the game reads it as.
TEST(RemoteConfigGameAssetTest, ListsEveryVariableTheGameReads) {
  engine::Resources resources(
      engine::ResourcesOptions{.contentRoot = game::test::CookedContentFolder()});
  RegisterGameContentTypes(resources.types());
  auto config = resources.Load<VM_RemoteConfig>(VM_RemoteConfig::RESOURCE_PATH);
  ASSERT_TRUE(config) << config.ErrorText();
  // This list is kept by hand: a variable the game starts to read needs a row here as well as an
  // entry in the asset. The check runs one way, so further entries in the asset do not fail it.
  const std::pair<std::string_view, DATA_TYPE> read[] = {
      {remote::ADS_INTERVAL, DATA_TYPE::NUMBER},
      {remote::ENABLE_INTER_AD, DATA_TYPE::BOOLEAN},
      {remote::ENABLE_FLIP_AD, DATA_TYPE::BOOLEAN},
      {remote::ENABLE_COUNT_DOWN_RESUME, DATA_TYPE::BOOLEAN},
      {remote::RESUME_ADS, DATA_TYPE::BOOLEAN},
      {remote::RESUME_OPEN_AD, DATA_TYPE::BOOLEAN},
      {remote::SHOW_OPEN_ADS, DATA_TYPE::BOOLEAN},
      {remote::SHOW_OPEN_ADS_FIRST_OPEN, DATA_TYPE::BOOLEAN},
      {remote::ENABLE_MREC_ADS, DATA_TYPE::BOOLEAN},
      {remote::DELAY_TIME_INTER, DATA_TYPE::NUMBER},
      {remote::RATING_POPUP, DATA_TYPE::BOOLEAN},
      {remote::RATING_LOCATION, DATA_TYPE::NUMBER},
      {remote::SKIP_STORY, DATA_TYPE::BOOLEAN},
      {remote::LIPS_SCALE, DATA_TYPE::BOOLEAN},
      {remote::MEDIATION_ENABLE_AD, DATA_TYPE::NUMBER},
  };
  for (const auto& [name, type] : read) {
    const services::RemoteConfigData* entry = config->Find(name);
    // A missing entry ends the test here, since the type is read through the pointer next.
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->Type, type) << name;
  }
}

}  // namespace
}  // namespace game
