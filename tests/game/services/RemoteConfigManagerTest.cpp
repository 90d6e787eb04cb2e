// The game's start with remote values: the fetch copies them into the store
// and raises REMOTE_FETCHED, which ends the loading screen; without values
// nothing is copied and the loading screen runs its course.

#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/KeyValueStore.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RemoteVariables.h"
#include "game/services/VM_Data.h"
#include "tests/game/core/StartupFixture.h"

namespace game::testing {
namespace {

// The values file lies in the data folder and is read by the fetch that start-up makes, so a test
// calls WriteValues before Start() and then runs frames for the fetch to finish.
class RemoteConfigStartTest : public StartupTest {
 protected:
  void WriteValues(std::string_view text) {
    std::ofstream(folders_.data / "remote_config.json", std::ios::binary) << text;
  }
  int fetched_ = 0;
  engine::Subscription onFetched_;

  // The subscription needs the manager that BuildStartup creates, and it is in place before the
  // first frames run, so the event of the first fetch is counted.
  void Start() {
    BuildStartup();
    onFetched_ = manager().OnRemoteFetched().Subscribe([this] { ++fetched_; });
  }
};

TEST_F(RemoteConfigStartTest, FetchedValuesAreCopiedAndEndTheLoadingScreen) {
  // One value for each outcome: 45.9 loses its fraction and is stored as 45, the text "FALSE" is
  // stored as 0, and "soon" is no boolean and leaves no key behind.
  WriteValues(R"({ "ads_interval": 45.9, "Skip_Story": "FALSE", "Lips_Scale": "soon" })");
  Start();
  Frames(3);
  EXPECT_EQ(fetched_, 1);
  ASSERT_NE(RemoteConfigManager::Instance(), nullptr);
  EXPECT_EQ(RemoteConfigManager::Instance()->CompletedFetches(), 1);
  EXPECT_EQ(rt_.store().GetInt("ads_interval", -1), 45);
  EXPECT_EQ(rt_.store().GetInt("Skip_Story", -1), 0);
  EXPECT_FALSE(rt_.store().HasKey("Lips_Scale")) << "a value of the wrong type is not copied";
  EXPECT_EQ(VM_Data::GetIntData(remote::ADS_INTERVAL), 45);
  EXPECT_FALSE(VM_Data::GetBoolData(remote::SKIP_STORY));
  EXPECT_FALSE(VM_Data::GetBoolData(remote::LIPS_SCALE)) << "the asset's default";
  EXPECT_FALSE(manager().IsLoading()) << "the values arrived and no app-open ad may show";
}

// The parameter is the text of the values file; a null pointer means that no file is written.
class RemoteConfigWithoutValuesTest : public RemoteConfigStartTest,
                                      public ::testing::WithParamInterface<const char*> {};

// Without values nothing is copied, no event is raised and the loading
// screen runs its course.
TEST_P(RemoteConfigWithoutValuesTest, NothingIsCopiedAndLoadingRunsOn) {
  if (GetParam()) WriteValues(GetParam());
  Start();
  // Far more than the three frames in which the tests with values see their fetch complete, so a
  // late event would show.
  Frames(60);
  EXPECT_EQ(fetched_, 0);
  EXPECT_EQ(RemoteConfigManager::Instance()->CompletedFetches(), 0);
  EXPECT_FALSE(rt_.store().HasKey("ads_interval"));
  EXPECT_TRUE(manager().IsLoading());
  EXPECT_EQ(VM_Data::GetIntData(remote::ADS_INTERVAL), 30) << "the asset's default";
}

// No file at all, JSON cut off in the middle, and valid JSON whose outermost value is a list
// instead of an object.
INSTANTIATE_TEST_SUITE_P(NoFileOrMalformed, RemoteConfigWithoutValuesTest,
                         ::testing::Values(nullptr, R"({ "ads_interval": )", "[1, 2]"));

TEST_F(RemoteConfigStartTest, EveryFetchReadsTheValuesAgain) {
  WriteValues(R"({ "rating_location": 2 })");
  Start();
  Frames(3);
  EXPECT_EQ(VM_Data::GetIntData(remote::RATING_LOCATION), 2);
  WriteValues(R"({ "rating_location": -7.5 })");
  // The file has changed since start-up, and the new value replaces the stored 2. -7.5 becomes -7,
  // since the fraction is cut toward zero. The event is raised again, which makes two.
  RemoteConfigManager::Instance()->FetchRemoteData();
  Frames(3);
  EXPECT_EQ(VM_Data::GetIntData(remote::RATING_LOCATION), -7);
  EXPECT_EQ(fetched_, 2);
}

}  // namespace
}  // namespace game::testing
