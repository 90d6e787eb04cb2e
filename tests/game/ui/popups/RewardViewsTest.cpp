// The story-complete and reward popups: what each claim pays, when the
// plain claim can be tapped, the fireworks, and which clock each one runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/ui/popups/RewardView.h"
#include "game/ui/popups/StoryComplete.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

// Opens the story-complete and reward popups, clicks their claims and checks the coins, the timing
// and the effects. The fixture's scripted advertisement service answers within the call, as
// ads_.rewarded says, so the answer is set before the click. The two popups run on different
// clocks: the story popup waits in game time and pays a second after its claim, while the reward
// view pauses the game, pays at once and animates in real time. Tests that read the coins straight
// after a claim depend on that difference.
constexpr int kStartCoins = 500;

enum class Claim { Plain, Ads, FreeAds };

// One claim and what it adds to the purse. When watched is false the scripted service reports no
// advertisement available and would answer a request with no reward, so such a claim pays 0. The
// reward type picks the view and its buttons.
struct ClaimCase {
  const char* name;
  int rewardType;  // -1: the story popup
  Claim claim;
  bool watched;
  int paid;
};

class ClaimTest : public PopupTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, EachClaimPaysItsSum) {
  const ClaimCase& c = GetParam();
  // A start sum other than 0 shows that a claim adds to the purse and does not overwrite it: the
  // StoryAds case must end at 500 + 300 = 800.
  UserData::SetCoin(kStartCoins);
  ads_.rewarded = c.watched;
  if (c.rewardType < 0) {
    ui().ShowStoryComplete();
    StoryComplete& view = *ui().StoryComplete();
    Seconds(3.0);  // the plain claim has faded in
    if (c.claim == Claim::Plain) view.OnClickNothanks();
    if (c.claim == Claim::Ads) view.OnClickAds();
  } else {
    ui().ShowRewardView(c.rewardType);
    RewardView& view = *ui().RewardView();
    Seconds(0.4);
    if (c.claim == Claim::Plain) view.OnClickClaim(0);
    if (c.claim == Claim::Ads) view.OnClickClaim(1);
    if (c.claim == Claim::FreeAds) view.OnClickReward();
  }
  // Covers the delay of the story popup's payment, and would also bring out a second payment by
  // mistake.
  Seconds(4.0);
  EXPECT_EQ(UserData::Coin(), kStartCoins + c.paid);
}

INSTANTIATE_TEST_SUITE_P(Claims, ClaimTest,
                         ::testing::Values(ClaimCase{"StoryPlain", -1, Claim::Plain, true, 100},
                                           ClaimCase{"StoryAds", -1, Claim::Ads, true, 300},
                                           ClaimCase{"StoryAdsDeclined", -1, Claim::Ads, false, 0},
                                           ClaimCase{"BattlePlain", 1, Claim::Plain, true, 100},
                                           ClaimCase{"BattleAds", 1, Claim::Ads, true, 200},
                                           ClaimCase{"BattleAdsDeclined", 1, Claim::Ads, false, 0},
                                           ClaimCase{"Free", 0, Claim::FreeAds, true, 50},
                                           ClaimCase{"FreeDeclined", 0, Claim::FreeAds, false, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PopupTest, ThePlainStoryClaimCannotBeTappedBeforeItHasFadedIn) {
  UserData::SetCoin(0);
  ui().ShowStoryComplete();
  StoryComplete& view = *ui().StoryComplete();
  EXPECT_EQ(view.textReward()->text(), "100");
  for (double at : {0.5, 2.0, 2.4}) {
    SCOPED_TRACE(at);
    // The times are points on the game clock, not waits: from 0.5 to 2.0 this runs 90 frames. The
    // frames spent on start-up count towards them.
    Seconds(at - rt_.time().time);
    EXPECT_FALSE(view.btnNothanks()->interactable());
    view.OnClickNothanks();
  }
  Seconds(3.0);
  // The three early taps have left no trace; none was remembered and carried out once the button
  // had faded in.
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_TRUE(view.btnNothanks()->interactable());
  EXPECT_FLOAT_EQ(view.btnNothanks()->alpha(), 1.0f);
}

TEST_F(PopupTest, TheStoryPopupClosesAfterTheCoinsAndTellsTheLevel) {
  UserData::SetCoin(0);
  ui().ShowStoryComplete();
  StoryComplete& view = *ui().StoryComplete();
  int closed = 0;
  engine::Subscription sub = view.OnClosed().Subscribe([&closed] { ++closed; });
  Seconds(2.6);
  view.OnClickNothanks();
  // Both buttons go with the click, so a second claim cannot be tapped while the coins fly.
  EXPECT_FALSE(view.btnAds()->activeSelf());
  EXPECT_FALSE(view.btnNothanks()->gameObject().activeSelf());
  Seconds(0.9);
  EXPECT_EQ(UserData::Coin(), 0) << "the coins are added a second after they fly";
  // 1.1 s after the claim. The coins are in, but the popup stays up a while longer and reports its
  // close only when it goes.
  Seconds(0.2);
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(closed, 0);
  Seconds(1.6);
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, FireworksGoOffEveryHalfSecondUntilAClaimStopsThem) {
  ads_.rewarded = true;
  ui().ShowStoryComplete();
  StoryComplete& view = *ui().StoryComplete();
  ASSERT_EQ(view.fireWork().size(), 3u);
  Seconds(0.45);
  EXPECT_EQ(view.FireworksPlayed(), 0);
  // 0.55 s in all, so the first firework at 0.5 s has gone off and the next, half a second later,
  // has not.
  Seconds(0.1);
  EXPECT_EQ(view.FireworksPlayed(), 1);
  EXPECT_TRUE(view.fireWork()[0]->isAlive());
  view.OnClickAds();
  // Enough for the two remaining fireworks, had the claim not stopped them.
  Seconds(2.0);
  EXPECT_EQ(view.FireworksPlayed(), 1) << "the claim stopped the fireworks still to come";
  EXPECT_FALSE(view.fireWork()[2]->isAlive());
}

TEST_F(PopupTest, UnderAPauseOnlyTheRewardViewGoesOn) {
  UserData::SetCoin(0);
  ui().ShowStoryComplete();
  StoryComplete& story = *ui().StoryComplete();
  Seconds(3.0);
  story.OnClickNothanks();
  // The pause comes right after the claim, before its coins are added. In 5 s of real time the
  // payment would be long overdue, yet it must wait until the game goes on.
  manager().PauseGame(true);
  Seconds(5.0);
  EXPECT_EQ(UserData::Coin(), 0) << "the story popup waits in game time";
  EXPECT_TRUE(story.gameObject().activeSelf());
  manager().PauseGame(false);
  Seconds(3.0);
  EXPECT_EQ(UserData::Coin(), 100);
  // Fatal, because a reward view is not shown over another popup and the rest of the test would
  // have no view to work with.
  ASSERT_FALSE(story.gameObject().activeSelf());

  ui().ShowRewardView(1);
  RewardView& reward = *ui().RewardView();
  EXPECT_EQ(TimeScale(), 0.0f) << "the reward view pauses the game";
  Seconds(0.4);
  reward.OnClickClaim(0);
  EXPECT_TRUE(reward.IsClaiming());
  // No frame has run since the click: 100 from the story popup and 100 paid at once by this one.
  EXPECT_EQ(UserData::Coin(), 200);
  Seconds(1.6);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_FALSE(reward.gameObject().activeSelf());
}

TEST_F(PopupTest, TheRewardViewShowsTheButtonsOfItsType) {
  for (const int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    // Silences what the previous round left playing, so the check below hears the sound of this
    // show.
    SFXManager::Instance()->StopSFXAudio();
    ui().ShowRewardView(type);
    RewardView& view = *ui().RewardView();
    EXPECT_TRUE(rt_.audio().effects().isPlaying()) << "the reward's sound";
    EXPECT_EQ(view.layoutFree()->activeSelf(), type == 0);
    // Only type 0 uses the free layout. Type 2 is tested to show that another type falls to the
    // battle layout and its +100.
    EXPECT_EQ(view.layoutBattle()->activeSelf(), type != 0);
    EXPECT_EQ(view.textRewardValue()->text(), type == 0 ? "+50" : "+100");
    Seconds(0.4);
    // Each round closes its view again, since an open popup would make the next show request be
    // refused.
    view.OnClickHide(false);
    Seconds(0.4);
    ASSERT_FALSE(view.gameObject().activeSelf());
  }
}

TEST_F(PopupTest, TenCoinsFlyAndAreGoneAfterTheirFlight) {
  ui().ShowRewardView(1);
  RewardView& view = *ui().RewardView();
  Seconds(0.4);
  const auto flying = [&view] {
    int count = 0;
    // The coins are children of the view and are told from its other children by name.
    for (engine::Transform* child : view.transform().children()) {
      if (child->gameObject().name() == "FlyingCoin") ++count;
    }
    return count;
  };
  view.OnClickClaim(0);
  Frames(1);
  EXPECT_EQ(flying(), 10);
  // The first coin has burst out and is nearly at the coin counter.
  const glm::vec3 counter = ui().CoinPos();
  const float start = glm::distance(view.iconDiamon()->transform().position(), counter);
  // Without a real distance to cover, the tenth of it used as the limit below would prove nothing.
  ASSERT_GT(start, 100.0f) << "the counter is away from the popup's coin";
  Seconds(0.95);
  // Starts at the full distance, so if no coin is found the check below fails instead of passing
  // unnoticed. From 100 units away, the nearest coin must be within 10.
  float nearest = start;
  for (engine::Transform* child : view.transform().children()) {
    if (child->gameObject().name() != "FlyingCoin") continue;
    nearest = std::min(nearest, glm::distance(child->position(), counter));
  }
  EXPECT_LT(nearest, 0.1f * start);
  // About 1.7 s after the claim the last of the ten has landed and been removed.
  Seconds(0.7);
  EXPECT_EQ(flying(), 0);
}

}  // namespace
}  // namespace game::testing
