// The calendar popup as the heads-up display opens it from the game's own
// template: the claim button while today's claim is free, the claim by
// rewarded advertisement after it, a box day's wait, the badge, and "All
// received" after the seventh day.

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "game/core/ObjectsManager.h"
#include "game/core/UserData.h"
#include "game/daily/DailyRewardSO.h"
#include "game/daily/DailyRewardView.h"
#include "game/daily/ItemDailyReward.h"
#include "game/daily/ShowDailyReward.h"
#include "tests/game/ui/popups/PopupFixture.h"

namespace game::testing {
namespace {

class DailyRewardViewTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The collection's table lives on the object manager, kept over the
    // scene loads of the start-up.
    engine::GameObject& objects = rt_.world().CreateObject("Objects");
    rt_.world().DontDestroyOnLoad(objects);
    objects.AddComponent<ObjectsManager>();
    SetClock("2027-01-01 10:00:00");
    UserData::SetCoin(0);
  }
  void SetClock(const char* moment) {
    rt_.wallClock().StartAt(*engine::WallClock::ParseMoment(moment));
  }
  DailyRewardView& Open() {
    daily::ShowDailyRewardView();
    DailyRewardView* view = daily::FindDailyRewardView(ui());
    EXPECT_NE(view, nullptr);
    Seconds(0.5);
    return *view;
  }
  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
  }
  // Claims with the button the calendar shows and lets it close.
  void ClaimShown(DailyRewardView& view) {
    if (Shown(view.btnClaim)) {
      view.OnClickClaim(false);
    } else {
      view.OnClickSkip();
    }
    Seconds(4.5);
  }
};

TEST_F(DailyRewardViewTest, TodaysClaimThenTheNextOneByRewardedAdvert) {
  DailyRewardView& view = Open();
  ASSERT_EQ(view.items.size(), 7u);
  EXPECT_TRUE(Shown(view.btnClaim));
  EXPECT_FALSE(Shown(view.btnSkip));
  ASSERT_NE(view.UpcomingItem(), nullptr);
  EXPECT_EQ(view.UpcomingItem()->Index(), 0);
  const int dayOne = view.items[0]->Data()->Value();
  const int dayTwo = view.items[1]->Data()->Value();

  view.OnClickClaim(false);
  Seconds(4.5);
  EXPECT_EQ(UserData::DailyRewardCount(), 1);
  EXPECT_EQ(UserData::Coin(), dayOne);
  EXPECT_FALSE(view.gameObject().activeSelf()) << "the calendar closes after a claim";
  EXPECT_FALSE(ui().IsDailyBadgeShown()) << "nothing more to claim today";

  // The same day: the second claim is the advertisement's.
  Open();
  EXPECT_FALSE(Shown(view.btnClaim));
  EXPECT_TRUE(Shown(view.btnSkip));
  EXPECT_EQ(view.UpcomingItem()->Index(), 1);
  EXPECT_EQ(view.items[0]->State(), Configs::DAILY_BONUS_STATE::CLAIMED);
  EXPECT_EQ(view.items[1]->State(), Configs::DAILY_BONUS_STATE::AVAILABLE);
  view.OnClickClaim(false);  // a stray tap on the hidden button claims nothing
  ads_.rewarded = false;
  view.OnClickSkip();
  Seconds(4.5);
  EXPECT_EQ(UserData::DailyRewardCount(), 1) << "a declined advertisement changes nothing";
  ads_.rewarded = true;
  view.OnClickSkip();
  Seconds(4.5);
  EXPECT_EQ(UserData::DailyRewardCount(), 2);
  EXPECT_EQ(UserData::Coin(), dayOne + dayTwo);
  EXPECT_EQ(ads_.requests.size(), 2u);
  EXPECT_EQ(ads_.requests.back(), DailyRewardView::REWARDED_PLACEMENT);
}

TEST_F(DailyRewardViewTest, ABoxDayPaysOnlyOnceTheBoxIsOpen) {
  DailyRewardView& view = Open();
  ItemDailyReward& first = *view.items[0];
  ASSERT_TRUE(first.Data()->IsSpecialBox());
  EXPECT_TRUE(first.preview->gameObject().activeSelf());
  view.OnClickClaim(false);
  Seconds(ItemDailyReward::BURST_SECONDS + 0.1);
  EXPECT_TRUE(first.IsOpening());
  EXPECT_TRUE(first.effects->activeSelf()) << "the burst";
  EXPECT_EQ(UserData::Coin(), 0);
  Seconds(ItemDailyReward::OPEN_SECONDS - ItemDailyReward::BURST_SECONDS);
  EXPECT_EQ(UserData::Coin(), first.Data()->Value());
  EXPECT_FALSE(first.preview->gameObject().activeSelf()) << "the open box shows its coins";
  EXPECT_TRUE(UserData::IsNotifyNewCollection()) << "a box opens a pack of the collection";

  // A coin day pays at once.
  SetClock("2027-01-02 09:00:00");
  Seconds(4.5);
  Open();
  ASSERT_FALSE(view.items[1]->Data()->IsSpecialBox());
  view.OnClickClaim(false);
  Seconds(0.1);
  EXPECT_EQ(UserData::Coin(), first.Data()->Value() + view.items[1]->Data()->Value());
}

TEST_F(DailyRewardViewTest, AClaimCutShortLeavesTodaysClaimToBeMade) {
  DailyRewardView& view = Open();
  ASSERT_TRUE(view.items[0]->Data()->IsSpecialBox());
  view.OnClickClaim(false);
  Seconds(1.0);
  view.gameObject().SetActive(false);  // put away while the box opens
  Seconds(3.0);
  EXPECT_EQ(UserData::DailyRewardCount(), 0);
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(UserData::TimeDailyReward(), "") << "not stamped, so today is still free";
  Open();
  EXPECT_TRUE(Shown(view.btnClaim));
  view.OnClickClaim(false);
  Seconds(4.5);
  EXPECT_EQ(UserData::DailyRewardCount(), 1);
  EXPECT_EQ(UserData::Coin(), view.items[0]->Data()->Value());
}

TEST_F(DailyRewardViewTest, AfterTheSeventhDayAllIsReceivedUntilALaterDay) {
  DailyRewardView& view = Open();
  for (int day = 0; day < 7; ++day) {
    if (day > 0) Open();
    ASSERT_NE(view.UpcomingItem(), nullptr) << "day " << day + 1;
    EXPECT_EQ(view.UpcomingItem()->Index(), day);
    ClaimShown(view);
  }
  EXPECT_EQ(UserData::DailyRewardCount(), 7);
  Open();
  EXPECT_FALSE(Shown(view.btnClaim));
  EXPECT_FALSE(Shown(view.btnSkip));
  EXPECT_TRUE(Shown(view.textAllReceived));
  EXPECT_EQ(view.UpcomingItem(), nullptr);
  for (const auto& cell : view.items) {
    EXPECT_EQ(cell->State(), Configs::DAILY_BONUS_STATE::CLAIMED);
  }
}

}  // namespace
}  // namespace game::testing
