// The mediation as the game meets it: rewarded advertisements pay only when
// watched to the end, a second request while one is up starts nothing, the
// interstitial pacing (interval in game time, the first chance passed
// over), failed loads retried with growing waits, and a malformed interval.

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/services/MediationManager.h"
#include "game/services/RemoteVariables.h"
#include "game/services/SDKManager.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/services/CapturedLog.h"
#include "tests/game/services/FakeAdNetwork.h"

namespace game::testing {
namespace {

using services::AdFormat;
using ::testing::HasSubstr;

// Turns analytics calls into lines of text, prefixed "event ", "af " or "impression ", so a test
// can look for one exact string. Attribution parameters are dropped, and an impression keeps just
// the number of its values. The lines live in the fixture's vector, because the recorder itself is
// handed over to SDKManager and the test keeps no pointer to it.
class RecordedAnalytics final : public services::Analytics {
 public:
  explicit RecordedAnalytics(std::vector<std::string>& lines) : lines_(lines) {}
  void LogEvent(std::string_view name) override { lines_.push_back("event " + std::string(name)); }
  void LogAttribution(std::string_view name, const services::AnalyticsParams&) override {
    lines_.push_back("af " + std::string(name));
  }
  void LogImpression(const services::AnalyticsParams& values) override {
    lines_.push_back("impression " + std::to_string(values.size()));
  }

 private:
  std::vector<std::string>& lines_;
};

class MediationManagerTest : public ::testing::Test {
 protected:
  // Both components sit on one object, with a recorder behind the analytics and a fake network
  // behind the mediation. Initialize is left to Start(), so a test can first set a load error.
  MediationManagerTest() {
    rt_.SetResources(MakeGameResources());
    engine::GameObject& object = rt_.world().CreateObject("Services");
    sdk_ = &object.AddComponent<SDKManager>();
    sdk_->SetAnalytics(std::make_unique<RecordedAnalytics>(analytics_));
    mediation_ = &object.AddComponent<MediationManager>();
    mediation_->SetNetwork(std::make_unique<FakeAdNetwork>(network_));
  }

  void Start() { mediation_->Initialize(); }
  // Seconds of game time, in frames of a tenth of a second.
  void Play(double seconds) {
    // The 1e-9 absorbs rounding in the running sum. A hundred additions of 0.1 give slightly less
    // than 10, so without it Play(10) would run a 101st frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) rt_.Tick(0.1);
  }
  bool Sent(const std::string& line) const {
    return std::find(analytics_.begin(), analytics_.end(), line) != analytics_.end();
  }
  long Loads(AdFormat format) const {
    return std::count(network_.loads.begin(), network_.loads.end(), format);
  }

  engine::Runtime rt_;
  // Built from rt_.world(), so it has to stay declared after rt_.
  GameWorld gameWorld_{rt_.world()};
  FakeNetworkLog network_;
  std::vector<std::string> analytics_;
  SDKManager* sdk_ = nullptr;
  MediationManager* mediation_ = nullptr;
};

TEST_F(MediationManagerTest, ARewardedCardPaysOnlyWhenWatchedToTheEnd) {
  Start();
  std::vector<bool> answers;
  // With no frame played since Start(), this relies on the fake network having a card loaded as
  // soon as Initialize returns.
  mediation_->ShowRewarded("test", [&answers](bool rewarded) { answers.push_back(rewarded); });
  ASSERT_TRUE(network_.showing);
  EXPECT_TRUE(mediation_->IsShowingAds());
  CloseEarly(network_);
  EXPECT_TRUE(answers.empty()) << "closing early answers nothing";
  EXPECT_FALSE(mediation_->IsShowingAds());

  mediation_->ShowRewarded("test", [&answers](bool rewarded) { answers.push_back(rewarded); });
  ASSERT_TRUE(network_.showing) << "a new card was loaded after the first closed";
  WatchToTheEnd(network_);
  // One entry in total: the early close of the first card did not add a late false, and the second
  // card answered once.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Sent("af af_rewarded_ad_eligible"));
  EXPECT_TRUE(Sent("af af_rewarded_ad_displayed"));
}

// The two counters tell the requests apart. Watching the card to the end raises the first alone,
// so the refused callback is neither called at once nor kept for later.
TEST_F(MediationManagerTest, ASecondTapWhileACardIsUpStartsNothing) {
  Start();
  int first = 0;
  int second = 0;
  mediation_->ShowRewarded("test", [&first](bool) { ++first; });
  mediation_->ShowRewarded("test", [&second](bool) { ++second; });
  EXPECT_EQ(network_.shows.size(), 1u);
  WatchToTheEnd(network_);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0) << "the second request is neither shown nor answered";
}

TEST_F(MediationManagerTest, NoFillAnswersNotAvailableAndRetriesWithGrowingWaits) {
  // Set before Start() so that the very first load fails and the retry count already stands at 1
  // when the loop below begins.
  network_.loadError = "no fill";
  Start();
  std::vector<bool> answers;
  mediation_->ShowRewarded("test", [&answers](bool rewarded) { answers.push_back(rewarded); });
  // With nothing loaded the caller gets false within the call itself, unlike an early close, which
  // gives no answer.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(network_.shows.empty());
  // Five failures in a row wait 2, 4, 8, 16 and 32 s of real time; later ones 64 s.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  // The wait doubles from 2 s up to 64 s, while the failure count goes on rising: failures 6 and 7
  // both wait 64 s but are counted as 6 and 7. The request made above must not count as a failure,
  // or the first check would find 2.
  for (size_t i = 0; i < std::size(waits); ++i) {
    EXPECT_EQ(mediation_->RetryAttempt(AdFormat::REWARDED), static_cast<int>(i + 1));
    const long before = Loads(AdFormat::REWARDED);
    double waited = 0.0;
    // A retry shows as one more rewarded load. The 100 s limit lies above the longest wait of 64 s
    // and ends the loop if no retry comes.
    while (Loads(AdFormat::REWARDED) == before && waited < 100.0) {
      rt_.Tick(0.1);
      waited += 0.1;
    }
    // Time is measured in frames of 0.1 s, so a retry may be noticed up to a frame late; 0.15
    // allows for that and for rounding.
    EXPECT_NEAR(waited, waits[i], 0.15) << "failure " << i + 1;
  }
  network_.loadError.clear();
  // The loop ended on an eighth failed load, whose wait is again 64 s. The error has to be cleared
  // before that wait runs out, and 64.1 s reaches just past it.
  Play(64.1);
  EXPECT_TRUE(mediation_->IsLoaded(AdFormat::REWARDED));
  EXPECT_EQ(mediation_->RetryAttempt(AdFormat::REWARDED), 0) << "a load resets the count";
}

TEST_F(MediationManagerTest, TheFirstEligibleInterstitialIsPassedOverAndTheIntervalCounts) {
  Start();
  CapturedLog log;
  int closed = 0;
  // Longer than the 30 s interval, so the refusal that follows comes from the first-chance rule
  // and not from the pacing.
  Play(31);
  mediation_->ShowInterstitial("step", [&closed] { ++closed; });
  EXPECT_TRUE(network_.shows.empty()) << "the first chance of the run";
  EXPECT_TRUE(Sent("af af_inters_ad_eligible"));
  EXPECT_EQ(closed, 1) << "the caller goes on at once";

  // No time passes between the two requests, which shows that the chance passed over does not
  // restart the interval.
  mediation_->ShowInterstitial("step", [&closed] { ++closed; });
  ASSERT_EQ(network_.shows.size(), 1u);
  EXPECT_EQ(closed, 1) << "answered when the advertisement closes";
  WatchToTheEnd(network_);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(mediation_->CountShowInter(), 1);
  EXPECT_TRUE(Sent("af af_inters_displayed"));
  EXPECT_TRUE(Sent("af af_inters_displayed_1_times"));
  EXPECT_EQ(rt_.store().GetInt(remote::AF_INTERS_DISPLAYED_TIMES, 0), 1);

  Play(10);
  mediation_->ShowInterstitial("step", nullptr);
  EXPECT_EQ(network_.shows.size(), 1u) << "10 s after the last one closed";
  // The count starts when the last interstitial closed: 30 - 10 = 20 s left.
  EXPECT_THAT(log.Text(), HasSubstr("Interstitial threshold not reacherd 20 sec left"));
}

TEST_F(MediationManagerTest, AfterARewardedCardTheNextInterstitialWaitsAFullInterval) {
  Start();
  Play(31);
  mediation_->ShowInterstitial("step", nullptr);  // the first chance, passed over
  mediation_->ShowRewarded("reward", nullptr);
  WatchToTheEnd(network_);
  // The first chance is used up and 31 s had passed before the card, so an interstitial would be
  // due by now had the rewarded card not restarted the count. At 29 s it is still refused; the 1.5
  // s played below bring it to 30.5 s, past the 30 s interval.
  Play(29);
  mediation_->ShowInterstitial("step", nullptr);
  EXPECT_EQ(network_.shows, std::vector<AdFormat>{AdFormat::REWARDED});
  Play(1.5);
  mediation_->ShowInterstitial("step", nullptr);
  EXPECT_EQ(network_.shows.back(), AdFormat::INTERSTITIAL);
}

TEST_F(MediationManagerTest, TheIntervalStandsStillWhileTheGameIsPaused) {
  Start();
  rt_.world().time().timeScale = 0.0f;
  // Forty seconds of frames at time scale 0 would exceed the interval if real time were counted.
  Play(40);
  EXPECT_LT(mediation_->TimeInter(), 0.5);
  rt_.world().time().timeScale = 1.0f;
  Play(2);
  // The count goes on from where it stood, so it shows the 2 s played at full scale and none of
  // the 40 s before.
  EXPECT_NEAR(mediation_->TimeInter(), 2.0, 0.25);
}

TEST_F(MediationManagerTest, TheGameStandsStillUnderACardAndResumesAsItWas) {
  Start();
  engine::Time& time = rt_.world().time();
  // The 0.0f round matters most: closing has to bring back the scale found when the card opened.
  // Setting it to 1 would restart a game that was paused underneath.
  for (const float before : {1.0f, 0.0f}) {  // in play, and under a paused popup
    time.timeScale = before;
    mediation_->ShowRewarded("reward", nullptr);
    ASSERT_TRUE(network_.showing);
    EXPECT_EQ(time.timeScale, 0.0f);
    CloseEarly(network_);
    EXPECT_EQ(time.timeScale, before);
  }
}

TEST_F(MediationManagerTest, ANegativeIntervalKeepsTheDefaultAndIsLogged) {
  CapturedLog log;
  rt_.store().SetInt(std::string(remote::ADS_INTERVAL), -5);
  // The static read looks in the store at each call, so the 12 stored below takes effect without a
  // new manager or a new Initialize.
  EXPECT_EQ(MediationManager::AdsInterval(), 30);
  rt_.store().SetInt(std::string(remote::ADS_INTERVAL), 12);
  EXPECT_EQ(MediationManager::AdsInterval(), 12);
  EXPECT_THAT(log.Text(), HasSubstr("ads_interval -5 is negative; the default 30 s is used"));
}

// Losing the focus and getting it back: only a real trip away (the frames
// stopped) brings the return advertisement, never the first return of a
// run, never on the first level.
TEST_F(MediationManagerTest, TheReturnAdvertisementFollowsARealTripAway) {
  rt_.store().SetInt(std::string(remote::RESUME_OPEN_AD), 0);  // an interstitial, not app-open
  Start();
  Play(31);
  mediation_->ShowInterstitial("step", nullptr);  // the run's first chance, passed over
  engine::Input& input = rt_.world().input();
  // The length of the absence is judged by the frames that run without focus. An argument of 0
  // plays a single frame of 0.1 s, which stands for a stopped game; 0.6 plays six. The second
  // played after the focus returns gives the advertisement time to appear.
  const auto away = [&](double keepRunning) {
    input.FeedFocus(false);
    Play(keepRunning > 0 ? keepRunning : 0.1);
    input.FeedFocus(true);
    Play(1.0);
  };
  const auto inters = [&] {
    return std::count(network_.shows.begin(), network_.shows.end(), AdFormat::INTERSTITIAL);
  };
  // Level 2, because the first level never brings a return advertisement and would hide what the
  // next steps check.
  UserData::SetCurrentLevel(2);
  away(0);
  EXPECT_EQ(inters(), 0) << "the first return of a run shows nothing";
  away(0.6);
  EXPECT_EQ(inters(), 0) << "a screenshot: the game kept running while the focus was away";
  away(0);
  EXPECT_EQ(inters(), 1) << "back from the home screen";
  // The card has to be closed before the next trip, since a second request while one is up starts
  // nothing.
  WatchToTheEnd(network_);
  UserData::SetCurrentLevel(1);
  away(0);
  EXPECT_EQ(inters(), 1) << "never on the first level";
}

TEST_F(MediationManagerTest, PaidImpressionsReachAnalytics) {
  Start();
  services::AdRevenue revenue;
  revenue.networkName = "House";
  revenue.adUnitId = "unit";
  mediation_->OnAdRevenuePaid(AdFormat::BANNER, revenue);
  // The recorder writes the number of values passed on, so this expects six for a paid banner
  // although just two fields are filled in here.
  EXPECT_TRUE(Sent("impression 6"));
}

}  // namespace
}  // namespace game::testing
