// The consent step of the start-up scene: the dialog asks once and holds the
// game meanwhile, the answer is stored and later starts answer at once, a
// run's own answer shows nothing and stores nothing, and the settings can
// ask again. Either answer lets the advertisements start; only "allow"
// records.

#include <gmock/gmock.h>

#include "engine/storage/KeyValueStore.h"
#include "game/services/ConsentView.h"
#include "game/services/SDKManager.h"
#include "game/services/UMPManager.h"
#include "tests/game/core/StartupFixture.h"

namespace game::testing {
namespace {

class ConsentStepTest : public StartupTest {
 protected:
  void SetUp() override {
    BuildStartup();
    ump_ = UMPManager::Instance();
    ASSERT_NE(ump_, nullptr);
  }
  void Request() {
    ump_->RequestConsent([this] { ++settled_; }, [this] { ++paused_; }, [this] { ++resumed_; });
  }
  int StoredChoice() { return rt_.store().GetInt(UMPManager::CHOICE_KEY, 0); }
  SDKManager::State Recording() const { return SDKManager::Instance()->state(); }

  UMPManager* ump_ = nullptr;
  int settled_ = 0;
  int paused_ = 0;
  int resumed_ = 0;
};

TEST_F(ConsentStepTest, TheFirstStartAsksAndHoldsTheGameUntilAnswered) {
  Request();
  ConsentView* view = ump_->View();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(paused_, 1);
  EXPECT_EQ(settled_, 0) << "nothing starts before the answer";
  EXPECT_EQ(Recording(), SDKManager::State::WAITING);

  view->Answer(false);
  view->Answer(true);  // a second press finds the dialog closed
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(resumed_, 1);
  EXPECT_EQ(settled_, 1) << "the advertisements start either way";
  EXPECT_EQ(StoredChoice(), UMPManager::DECLINED);
  EXPECT_EQ(Recording(), SDKManager::State::DECLINED);
}

TEST_F(ConsentStepTest, AStoredAnswerSettlesAtOnce) {
  rt_.store().SetInt(UMPManager::CHOICE_KEY, UMPManager::ALLOWED);
  Request();
  EXPECT_EQ(ump_->View(), nullptr) << "no dialog";
  EXPECT_EQ(paused_, 0);
  EXPECT_EQ(settled_, 1);
  EXPECT_EQ(Recording(), SDKManager::State::RECORDING);
}

TEST_F(ConsentStepTest, ARunsOwnAnswerShowsNothingAndStoresNothing) {
  ump_->SetRunAnswer(false);
  Request();
  EXPECT_EQ(ump_->View(), nullptr);
  EXPECT_EQ(settled_, 1);
  EXPECT_FALSE(rt_.store().HasKey(UMPManager::CHOICE_KEY));
  EXPECT_EQ(Recording(), SDKManager::State::DECLINED);
}

TEST_F(ConsentStepTest, TheSettingsAskAgainAndTheNewAnswerAppliesAtOnce) {
  rt_.store().SetInt(UMPManager::CHOICE_KEY, UMPManager::DECLINED);
  Request();
  ASSERT_EQ(Recording(), SDKManager::State::DECLINED);
  ump_->ShowConsentDialog();
  ASSERT_NE(ump_->View(), nullptr);
  ump_->View()->Answer(true);
  EXPECT_EQ(StoredChoice(), UMPManager::ALLOWED);
  EXPECT_EQ(Recording(), SDKManager::State::RECORDING);
  EXPECT_EQ(settled_, 1) << "the step settles once";
  EXPECT_EQ(resumed_, 0) << "the settings hold the game themselves";
}

}  // namespace
}  // namespace game::testing
