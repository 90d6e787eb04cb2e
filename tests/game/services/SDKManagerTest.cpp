// Analytics through SDKManager: nothing is recorded before the consent step
// has answered, records raised before then go first and in order once it
// allows them, a declined step records nothing, and the timed-play events
// count game time.

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/services/SDKManager.h"
#include "services/analytics/AnalyticsFile.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads the analytics file back as "kind name", one JSON record per line and in file order, so a
// test can compare order and content together. A file that does not exist gives an empty list,
// because the first getline fails. A "?" stands in for a field the record lacks.
std::vector<std::string> Names(const std::filesystem::path& file) {
  std::vector<std::string> names;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    names.push_back(record.value("kind", "?") + " " + record.value("name", "?"));
  }
  return names;
}

// The folder is declared before the runtime that takes its path as data folder, and so outlives
// it. sdk_ merely points at the component; the runtime's world holds it.
class SDKManagerTest : public ::testing::Test {
 protected:
  SDKManagerTest() {
    engine::GameObject& object = rt_.world().CreateObject("Services");
    sdk_ = &object.AddComponent<SDKManager>();
  }
  std::filesystem::path File() const { return folder_ / services::AnalyticsFile::FILE_NAME; }

  TempFolder folder_;
  engine::Runtime rt_{engine::RuntimeOptions{.headless = true, .dataFolder = folder_.path()}};
  GameWorld gameWorld_{rt_.world()};
  SDKManager* sdk_ = nullptr;
};

TEST_F(SDKManagerTest, RecordsBeforeConsentWaitAndThenGoFirstInOrder) {
  // These calls are static and take no manager, yet they end up in the component the fixture
  // created, as the count of waiting records shows.
  SDKManager::AddTrackingEvent("Doll_choose_1");
  SDKManager::PushAFEvent("af_rewarded_api_called");
  SDKManager::AddTrackingEvent("Paper_remove");
  EXPECT_EQ(sdk_->WaitingRecords(), 3u);
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the answer";

  // Consent writes the three waiting records in the order they were raised, across both kinds, and
  // empties the queue. The event sent afterwards is written behind them.
  sdk_->StartServices(true);
  SDKManager::AddTrackingEvent("start_level_1");
  EXPECT_THAT(Names(File()),
              ElementsAre("event Doll_choose_1", "attribution af_rewarded_api_called",
                          "event Paper_remove", "event start_level_1"));
  EXPECT_EQ(sdk_->WaitingRecords(), 0u);
}

TEST_F(SDKManagerTest, ADeclinedConsentRecordsNothing) {
  SDKManager::AddTrackingEvent("Doll_choose_1");
  // A refusal throws away the record already waiting, and the later calls do not refill the queue,
  // so a player who declines leaves neither a file nor a growing list.
  sdk_->StartServices(false);
  SDKManager::AddTrackingEvent("start_level_1");
  SDKManager::PushAFEvent("af_inters_displayed");
  SDKManager::LogAdImpression({{"value", 0.0}});
  EXPECT_EQ(sdk_->WaitingRecords(), 0u) << "nothing piles up in memory either";
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SDKManagerTest, AnAnswerChangedInTheSettingsAppliesAtOnce) {
  sdk_->StartServices(true);
  SDKManager::AddTrackingEvent("kept");
  sdk_->StartServices(false);
  SDKManager::AddTrackingEvent("not_kept");
  // Allowing records again does not bring back the one raised while they were declined, unlike
  // those raised before any answer. Writing goes on in the same file, behind "kept".
  sdk_->StartServices(true);
  SDKManager::AddTrackingEvent("kept_again");
  EXPECT_THAT(Names(File()), ElementsAre("event kept", "event kept_again"));
}

TEST_F(SDKManagerTest, AttributionEventsAreLoggedByName) {
  CapturedLog log;
  sdk_->StartServices(true);
  SDKManager::PushAFEvent("af_inters_ad_eligible");
  EXPECT_THAT(log.Text(), HasSubstr("====> Velmora SDK: af_sendEvent af_inters_ad_eligible"));
}

TEST_F(SDKManagerTest, TwelveMinutesOfPlaySendTheTwoFiveAndTenMinuteEvents) {
  sdk_->StartServices(true);
  // Paused time does not count.
  rt_.world().time().timeScale = 0.0f;
  // Forty minutes in steps of 10 s, four times as long as the last event needs, so counting real
  // time would show here.
  for (int second = 0; second < 40 * 60; second += 10) rt_.Tick(10.0);
  EXPECT_THAT(Names(File()), IsEmpty());
  rt_.world().time().timeScale = 1.0f;
  // 72 steps of 10 s make 720 s of game time, which passes 120, 300 and 600 s. Each event appears
  // once, and the paused time above has not moved them forward.
  for (int second = 0; second < 12 * 60; second += 10) rt_.Tick(10.0);
  EXPECT_THAT(Names(File()),
              ElementsAre("event session_2m", "event session_5m", "event session_10m"));
}

}  // namespace
}  // namespace game::testing
