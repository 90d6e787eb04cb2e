// Remote values as the game reads them: the asset's default while nothing is
// stored, the stored value after a fetch, and nothing for a name the asset
// does not list.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/services/VM_Data.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Reads go through a real asset file in a temporary content folder, so the defaults come by the
// same route as in the game. The file is written and the content types are registered before the
// runtime receives the resources. The names differ in type and default, which lets a test tell a
// default from the zero or empty answer for an unknown name.
class VM_DataTest : public ::testing::Test {
 protected:
  VM_DataTest() {
    const std::filesystem::path path = folder / "RemoteConfig" / "RemoteConfigData.json";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << R"({ "type": "VM_RemoteConfig", "data": [
        { "VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "30" },
        { "VariableName": "rating_location", "Type": "NUMBER", "DefaultValue": "-4" },
        { "VariableName": "Skip_Story", "Type": "BOOLEAN", "DefaultValue": "TRUE" },
        { "VariableName": "Lips_Scale", "Type": "BOOLEAN", "DefaultValue": "False" },
        { "VariableName": "greeting", "Type": "STRING", "DefaultValue": "hello" } ] })";
    auto resources = std::make_unique<engine::Resources>(engine::ResourcesOptions{folder.path()});
    RegisterGameContentTypes(resources->types());
    rt.SetResources(std::move(resources));
  }

  engine::KeyValueStore& store() { return rt.store(); }

  TempFolder folder;
  engine::Runtime rt;
  // VM_Data's functions take no world or runtime, so the fixture keeps a game world alive around
  // them. It is built from rt and has to be declared after it.
  game::GameWorld gameWorld{rt.world()};
};

TEST_F(VM_DataTest, BeforeAnyFetchTheAssetDefaultsAnswer) {
  EXPECT_EQ(VM_Data::GetIntData("ads_interval"), 30);
  EXPECT_EQ(VM_Data::GetIntData("rating_location"), -4);
  EXPECT_TRUE(VM_Data::GetBoolData("Skip_Story"));  // "TRUE" in capitals
  EXPECT_FALSE(VM_Data::GetBoolData("Lips_Scale"));
  EXPECT_EQ(VM_Data::GetStringData("greeting"), "hello");
  // Reading stores nothing.
  EXPECT_FALSE(store().HasKey("ads_interval"));
}

TEST_F(VM_DataTest, StoredValuesAnswerOnceAFetchHasCopiedThem) {
  // Written in the form a fetch leaves behind, with booleans as 0 or 1. Each stored value differs
  // from the asset's default, 45 against 30 or 0 against "TRUE", so an answer taken from the
  // default would fail.
  store().SetInt("ads_interval", 45);
  store().SetInt("Skip_Story", 0);
  store().SetInt("Lips_Scale", 1);
  store().SetString("greeting", "bonjour");
  EXPECT_EQ(VM_Data::GetIntData("ads_interval"), 45);
  EXPECT_FALSE(VM_Data::GetBoolData("Skip_Story"));
  EXPECT_TRUE(VM_Data::GetBoolData("Lips_Scale"));
  EXPECT_EQ(VM_Data::GetStringData("greeting"), "bonjour");
  // Only 1 reads as true.
  store().SetInt("Lips_Scale", 2);
  EXPECT_FALSE(VM_Data::GetBoolData("Lips_Scale"));
}

TEST_F(VM_DataTest, ANameTheAssetDoesNotListAnswersNothingAndIsLogged) {
  // Both misspelled names hold a value in the store, and still the reads below answer false and
  // "". The asset decides which names exist, and a stored value under another name is not used.
  store().SetInt("Skip_Stroy", 1);
  store().SetString("greting", "stored anyway");
  testing::CapturedLog log;
  EXPECT_EQ(VM_Data::GetIntData("ads_intervals"), 0);
  EXPECT_FALSE(VM_Data::GetBoolData("Skip_Stroy"));
  EXPECT_EQ(VM_Data::GetStringData("greting"), "");
  // Letter case counts.
  EXPECT_FALSE(VM_Data::GetBoolData("skip_story"));
  // Each of the four reads leaves its own warning with the name as it was asked for, so a
  // misspelled key can be found from the log.
  for (const char* key : {"ads_intervals", "Skip_Stroy", "greting", "skip_story"}) {
    EXPECT_THAT(log.Text(), HasSubstr(std::string("warning ====> Velmora SDK: Fetching Remote "
                                                  "Config Data Key ") +
                                      key + " not found!"));
  }
}

TEST_F(VM_DataTest, TheCountersOfTheKitLiveInTheStore) {
  // Neither this counter nor the mediation flag is listed in the fixture's asset, yet both can be
  // read. They have starting values of their own, 0 and true, and their setters write straight to
  // the store.
  EXPECT_EQ(VM_Data::AFInterDisplayedTime(), 0);
  VM_Data::SetAFInterDisplayedTime(3);
  EXPECT_EQ(store().GetInt("af_inters_displayed_times"), 3);
  EXPECT_EQ(VM_Data::AFInterDisplayedTime(), 3);

  EXPECT_TRUE(VM_Data::MediationEnableAd());
  VM_Data::SetMediationEnableAd(false);
  // The fallback of -1 proves that false was written as 0 and not merely left unset, which would
  // read as true.
  EXPECT_EQ(store().GetInt("mediation_enable_ad", -1), 0);
  EXPECT_FALSE(VM_Data::MediationEnableAd());
  store().SetInt("mediation_enable_ad", 1);
  EXPECT_TRUE(VM_Data::MediationEnableAd());
}

// The runtime gets no resources here, so there is no asset to look names up in. Even listed names
// then answer 0, false or "", and the log gives the reason without calling it an error.
TEST(VM_DataWithoutContentTest, EveryReadAnswersNothingAndSaysWhy) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  testing::CapturedLog log;
  EXPECT_EQ(VM_Data::GetIntData("ads_interval"), 0);
  EXPECT_FALSE(VM_Data::GetBoolData("Skip_Story"));
  EXPECT_EQ(VM_Data::GetStringData("greeting"), "");
  EXPECT_THAT(log.Text(), HasSubstr("Remote Config not set"));
  EXPECT_THAT(log.Text(), Not(HasSubstr("error")));
}

}  // namespace
}  // namespace game
