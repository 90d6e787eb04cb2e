// The app-open advertisement and the medium-rectangle switches in the
// start-up scene: the switches' toggling rules, and an advertisement that
// has expired is loaded again instead of shown.

#include <gmock/gmock.h>

#include "game/services/AppOpenAdManager.h"
#include "game/services/MediationManager.h"
#include "tests/game/core/StartupFixture.h"
#include "tests/game/services/FakeAdNetwork.h"

namespace game::testing {
namespace {

using services::AdFormat;

class AppOpenAdManagerTest : public StartupTest {
 protected:
  void SetUp() override {
    BuildStartup();
    aoa_ = AppOpenAdManager::Instance();
    ASSERT_NE(aoa_, nullptr);
    ASSERT_NE(MediationManager::Instance(), nullptr);
    MediationManager::Instance()->SetNetwork(std::make_unique<FakeAdNetwork>(network_));
  }
  AppOpenAdManager* aoa_ = nullptr;
  FakeNetworkLog network_;
};

TEST_F(AppOpenAdManagerTest, TheMediumRectangleSwitchesFollowTheirRules) {
  struct Step {
    const char* call;
    bool show;
    bool popup;
    bool wanted;   // the game's flag afterwards
    bool visible;  // on screen afterwards
  };
  const Step steps[] = {
      {"ShowMrecAds(true)", true, false, true, true},
      {"ShowMrecAds(true) again", true, false, false, false},
      {"ShowMrecAds(true)", true, false, true, true},
      {"ShowMrecAdsPopup(false) under a popup", false, true, true, false},
      {"ShowMrecAdsPopup(true) when it closes", true, true, true, true},
      {"ShowMrecAds(false)", false, false, false, false},
      {"ShowMrecAdsPopup(true) while not wanted", true, true, false, false},
  };
  for (const Step& step : steps) {
    if (step.popup) {
      aoa_->ShowMrecAdsPopup(step.show);
    } else {
      aoa_->ShowMrecAds(step.show);
    }
    EXPECT_EQ(manager().IsShowMrec(), step.wanted) << step.call;
    EXPECT_EQ(aoa_->IsMrecShown(), step.visible) << step.call;
  }
}

TEST_F(AppOpenAdManagerTest, AnExpiredAdvertisementIsLoadedAgainInsteadOfShown) {
  AppOpenAdManager::Clock::time_point now = AppOpenAdManager::Clock::now();
  aoa_->SetNow([&now] { return now; });
  Frames(700);  // the loading screen runs its course
  ASSERT_TRUE(manager().IsDoneLoading());
  aoa_->LoadAppOpenAd();
  ASSERT_TRUE(aoa_->IsAdAvailable());
  now += std::chrono::hours(5);
  EXPECT_FALSE(aoa_->IsAdAvailable());
  const size_t loads = network_.loads.size();
  network_.deferLoads = true;
  aoa_->ShowAppOpenAdInGame();
  EXPECT_TRUE(network_.shows.empty()) << "five hours after its load it is not shown";
  ASSERT_EQ(network_.loads.size(), loads + 1) << "a new one is loaded instead";
  EXPECT_EQ(network_.loads.back(), AdFormat::APP_OPEN);
  // The new one, once it arrives, is fresh for four hours and goes on screen.
  ASSERT_EQ(network_.pendingLoads.size(), 1u);
  network_.pendingLoads.front()("");
  EXPECT_TRUE(aoa_->IsAdTimeValid());
  EXPECT_EQ(network_.shows, std::vector<AdFormat>{AdFormat::APP_OPEN});
}

TEST_F(AppOpenAdManagerTest, AnAdvertisementThatArrivesAfterTheLoadingScreenWaitsForAReturn) {
  Frames(700);
  ASSERT_FALSE(manager().IsLoading());
  aoa_->ShowAppOpenAd();  // the loading-screen chance, too late
  EXPECT_TRUE(network_.shows.empty());
}

}  // namespace
}  // namespace game::testing
