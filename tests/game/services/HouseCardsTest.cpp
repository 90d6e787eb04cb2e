// The house advertisement cards as their templates make them: a full-screen
// card may be closed only after its countdown, a rewarded card pays only at
// the end of its countdown and closing it early forfeits the reward, a
// second press on close does nothing, and the network shows the four parts
// of the game in turn.

#include <gmock/gmock.h>

#include <set>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameWorld.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdNetwork.h"
#include "tests/game/core/GameContent.h"

namespace game::testing {
namespace {

using services::AdFormat;

// The object the cards live under.
class CardHost : public engine::Component {};

// Runs the house network in a real runtime without waiting on a clock. A test shows a card through
// network_, moves time on with Wait, presses the card's own button and then reads the counters in
// Seen that the callbacks have raised.
class HouseCardsTest : public ::testing::Test {
 protected:
  // The body runs after all the members are built, so the network exists before the resources are
  // set. They are in place before a test loads or shows a card.
  HouseCardsTest() { rt_.SetResources(MakeGameResources()); }

  struct Seen {
    int displayed = 0;
    int rewarded = 0;
    int closed = 0;
    int paid = 0;
    std::vector<std::string> units;
  };
  // The callbacks keep a reference to seen, so it must outlive any call the card can still make. A
  // failed display fails the test by default; a test that expects a refusal puts its own
  // onDisplayFailed in place.
  services::AdShowEvents EventsInto(Seen& seen) {
    services::AdShowEvents events;
    events.onDisplayed = [&seen] { ++seen.displayed; };
    events.onRewardReceived = [&seen] { ++seen.rewarded; };
    events.onClosed = [&seen] { ++seen.closed; };
    events.onDisplayFailed = [](const std::string& error) { ADD_FAILURE() << error; };
    events.onPaid = [&seen](const services::AdRevenue& revenue) {
      ++seen.paid;
      seen.units.push_back(revenue.adUnitId);
    };
    return events;
  }
  void Wait(double seconds) {
    // The small allowance absorbs rounding: ten steps of 0.1 add up to just under 1.0, and without
    // it Wait(1.0) would tick an eleventh time. A part of a step counts as a whole one, so 0.25 s
    // takes three ticks.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) rt_.Tick(0.1);
  }
  // Goes through the button's click event, so the wiring from button to card is tested too. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void PressClose(HouseAdCard& card) {
    engine::GameObject* close = card.btnClose();
    ASSERT_NE(close, nullptr);
    engine::ui::Button* button = close->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick().Invoke();
  }

  // The order matters: each member below is built from an earlier one, and they are destroyed in
  // reverse, the network first and the runtime last.
  engine::Runtime rt_;
  GameWorld gameWorld_{rt_.world()};
  engine::GameObject& owner_ = rt_.world().CreateObject("Services");
  CardHost& host_ = owner_.AddComponent<CardHost>();
  HouseAdNetwork network_{host_};
};

TEST_F(HouseCardsTest, EveryFormatLoadsFromItsTemplate) {
  for (AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::BANNER,
                          AdFormat::MREC, AdFormat::APP_OPEN}) {
    // Starts as a text that is not empty, so a load that never answers fails. No tick follows, so
    // the answer has to come before Load returns.
    std::string error = "not answered";
    network_.Load(format, [&error](const std::string& answer) { error = answer; });
    EXPECT_EQ(error, "") << services::NameOf(format);
  }
}

TEST_F(HouseCardsTest, AFullScreenCardClosesOnlyAfterItsCountdown) {
  Seen seen;
  network_.Show(AdFormat::INTERSTITIAL, "step", EventsInto(seen));
  HouseAdCard* card = network_.ShowingCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(seen.displayed, 1);
  EXPECT_EQ(seen.paid, 1) << "the impression is reported";
  EXPECT_FALSE(card->btnClose()->activeSelf()) << "no close button at first";
  // Calls the card directly, as the button is still hidden; the card itself must refuse.
  card->Close();
  EXPECT_EQ(seen.closed, 0) << "it cannot be closed before its countdown";
  Wait(HouseAdNetwork::FULL_SCREEN_SECONDS + 0.1);
  ASSERT_TRUE(card->btnClose()->activeSelf());
  PressClose(*card);
  // No tick lies between the two presses, so the second one reaches the card in the same frame.
  PressClose(*card);
  EXPECT_EQ(seen.closed, 1) << "a second press does nothing";
  EXPECT_FALSE(network_.IsShowing());
}

TEST_F(HouseCardsTest, ClosingARewardedCardEarlyForfeitsTheReward) {
  Seen seen;
  network_.Show(AdFormat::REWARDED, "unlock", EventsInto(seen));
  HouseAdCard* card = network_.ShowingCard();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->btnClose()->activeSelf()) << "the close button is there from the start";
  // Leaves 1.5 s on the countdown, which the label shows as 2.
  Wait(HouseAdNetwork::REWARDED_SECONDS - 1.5);
  EXPECT_EQ(card->countdown()->text(), "2") << "the seconds left, rounded up";
  PressClose(*card);
  EXPECT_EQ(seen.closed, 1);
  // Longer than the 1.5 s that were left, so a countdown still running after the close would pay
  // within this time.
  Wait(2.0);
  EXPECT_EQ(seen.rewarded, 0);
}

TEST_F(HouseCardsTest, ARewardedCardWatchedToTheEndPaysAndClosesByItself) {
  Seen seen;
  network_.Show(AdFormat::REWARDED, "unlock", EventsInto(seen));
  HouseAdCard* card = network_.ShowingCard();
  ASSERT_NE(card, nullptr);
  Wait(HouseAdNetwork::REWARDED_SECONDS + 0.1);
  EXPECT_EQ(seen.rewarded, 1);
  EXPECT_TRUE(card->rewardBadge()->activeSelf());
  EXPECT_FALSE(card->btnClose()->activeSelf()) << "nothing to forfeit any more";
  // The card stays up for a while after paying and then closes with no press.
  Wait(HouseAdCard::REWARD_LINGER_SECONDS + 0.1);
  EXPECT_EQ(seen.closed, 1);
  EXPECT_EQ(seen.rewarded, 1);
}

TEST_F(HouseCardsTest, TheCardsPresentTheFourPartsOfTheGameInTurn) {
  // Four shows can fill a set of four names only if none of them repeats.
  std::set<std::string> kinds;
  for (int i = 0; i < 4; ++i) {
    Seen seen;
    network_.Show(AdFormat::INTERSTITIAL, "step", EventsInto(seen));
    HouseAdCard* card = network_.ShowingCard();
    ASSERT_NE(card, nullptr);
    kinds.insert(card->KindName());
    EXPECT_NE(card->illustration()->sprite(), nullptr) << card->KindName();
    Wait(HouseAdNetwork::FULL_SCREEN_SECONDS + 0.1);
    // Closed before the next turn, since a card still up would make the next Show fail, and its
    // callbacks would refer to a Seen that is gone.
    card->Close();
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"battles", "doll_house", "collection", "daily_reward"}));
}

TEST_F(HouseCardsTest, AnotherCardCannotStartWhileOneIsUp) {
  Seen first;
  Seen second;
  network_.Show(AdFormat::REWARDED, "one", EventsInto(first));
  services::AdShowEvents events = EventsInto(second);
  std::string failed;
  // Replaces the handler that would fail the test, because here the refusal is the expected
  // result.
  events.onDisplayFailed = [&failed](const std::string& error) { failed = error; };
  network_.Show(AdFormat::REWARDED, "two", std::move(events));
  EXPECT_EQ(second.displayed, 0);
  EXPECT_FALSE(failed.empty());
}

}  // namespace
}  // namespace game::testing
