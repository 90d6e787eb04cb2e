// Locked garments: which items are locked and wear which badge, paying with
// coins only when there are enough, the advertisement path (which leaves the
// item locked when no advertisement is watched), the unlock popup for short
// purses, and the once-only keys and events of it all.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"
#include "game/wardrobe/ItemLock.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace game::test {
namespace {

// Each test lays garments on a page, runs a frame so that locks and badges settle, and then drives
// CheckUnlockCondition. What came of it is read from three places: the item itself, the coins and
// once-only keys in UserData, and the events and popups kept by the fixture's RecordingHost. A
// garment's name is also its key in UserData, so garments that must start locked need names no
// earlier case has unlocked.
class ItemUnlockTest : public WardrobeFixture {
 protected:
  // Starts from For(), so the garment has no conflicts and is no dress. Price and advertisement
  // may both be set; the badge and payment tests below show that the advertisement then wins.
  static ItemWearable::Settings Priced(int coins, bool ads = false) {
    ItemWearable::Settings settings = For(SLOT_ID::HEAD);
    settings.costInCoin = coins;
    settings.isRequireAds = ads;
    return settings;
  }

  // Built after the WardrobeFixture base, whose runtime, host and pictures MakeSet uses. The name
  // matters: its first word ends up in the event "item_unlock_Picnic" that the tests count.
  ItemSets& set = MakeSet("Picnic Set");
};

// One garment and how it should look after its first frame. An empty badge means that no badge may
// be showing, whether or not a badge object exists.
struct LockCase {
  std::string name;
  int coins;
  bool ads;
  bool unlockedBefore;
  bool locked;
  std::optional<std::string> badge;  // the first child's name
};

// The fourth case fixes the precedence: with 80 coins and an advertisement both set, the badge is
// IconAds and not the price tag.
TEST_F(ItemUnlockTest, LockedItemsWearTheirBadgeAndFreeOrUnlockedOnesNone) {
  const std::vector<LockCase> cases = {
      {"free", 0, false, false, false, std::nullopt},
      {"coins", 120, false, false, true, "PriceTag"},
      {"advertisement", 0, true, false, true, "IconAds"},
      {"advertisement with a price", 80, true, false, true, "IconAds"},
      {"unlocked in an earlier run", 120, false, true, false, std::nullopt},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "item_" + c.name;
    // Stands in for an earlier run: the key is the garment's own name, and it is written before
    // the garment exists so that its first frame already finds it.
    if (c.unlockedBefore) UserData::SetUniqueKey(name);
    ItemWearable& item = MakeItem(set, name, Priced(c.coins, c.ads));
    Frames(1);
    EXPECT_EQ(item.IsLock(), c.locked);
    // The assertion inside ends the whole test when the badge is missing, because the lines after
    // it dereference it.
    if (c.badge) {
      ASSERT_NE(item.IconLock(), nullptr);
      EXPECT_EQ(item.IconLock()->name(), *c.badge);
      EXPECT_TRUE(item.IconLock()->activeSelf());
      EXPECT_EQ(item.IconLock()->layer(), Configs::LAYER_2D) << "the page camera sees it";
      // Expected for the price tag too: IsIconAds is true whenever a badge is showing, not just
      // for the advertisement icon.
      EXPECT_TRUE(item.IsIconAds());
    } else {
      // A badge that was never made and one that is switched off both count as none; the null
      // check has to come first.
      EXPECT_TRUE(item.IconLock() == nullptr || !item.IconLock()->activeSelf());
      EXPECT_FALSE(item.IsIconAds());
    }
  }
}

// Whatever a garment is scaled by on its page, its badge sits on its
// top-right corner at one size, instead of over the garment's middle.
TEST_F(ItemUnlockTest, BadgesSitOnTheGarmentsCornerAtOneSize) {
  // The name doubles as the trace text, and the flag picks the lock: false gives a price of 90,
  // true gives no price but an advertisement.
  const std::vector<std::pair<std::string, bool>> badges = {{"coins", false},
                                                            {"advertisement", true}};
  for (const auto& [name, ads] : badges) {
    for (float scale : {0.5f, 1.0f}) {
      SCOPED_TRACE(name + " at " + std::to_string(scale));
      ItemWearable& item = MakeItem(set, name + std::to_string(scale), Priced(ads ? 0 : 90, ads));
      // Replaces the 0.5 that MakeItem sets, and does so before the first frame. The badge is a
      // child of the garment, so at 0.5 its own scale must be twice BADGE_SCALE for the world
      // scale to come out the same as at 1.0.
      item.transform().setLocalScale(scale);
      Frames(1);
      ASSERT_NE(item.IconLock(), nullptr);
      const engine::Transform& badge = item.IconLock()->transform();
      // The garment's sprite is 2 x 2 units about its centre; the test's
      // badges have no size of their own, so they sit right on the corner.
      EXPECT_EQ(glm::vec2(badge.localPosition()), glm::vec2(1.0f, 1.0f));
      EXPECT_NEAR(badge.lossyScale().x, ItemLock::BADGE_SCALE, 1e-5f);
      EXPECT_NEAR(badge.lossyScale().y, ItemLock::BADGE_SCALE, 1e-5f);
    }
  }
}

TEST_F(ItemUnlockTest, ThePriceTagShowsThePrice) {
  ItemWearable& item = MakeItem(set, "sunhat", Priced(120));
  Frames(1);
  ASSERT_NE(item.IconLock(), nullptr);
  // The component comes from the fixture's price tag template; the 120 has to travel from the
  // garment's costInCoin into it.
  ASSERT_NE(item.IconLock()->GetComponent<PriceTag>(), nullptr);
  EXPECT_EQ(item.IconLock()->GetComponent<PriceTag>()->price(), 120);
}

// The garment needs an advertisement, which the badge table above shows to be locked without the
// switch, so the switch alone makes the difference.
TEST_F(ItemUnlockTest, TheCheatSwitchLeavesEverythingUnlocked) {
  GameManager& manager = rt.world().CreateObject("GameManager").AddComponent<GameManager>();
  // Set before the garment is made, so that it is already on when the garment has its first frame.
  manager.SetIsCheat(true);
  ItemWearable& item = MakeItem(set, "tiara", Priced(0, true));
  Frames(1);
  EXPECT_FALSE(item.IsLock());
}

// A purse, a price and what is left afterwards. When coins reach the price the purse loses exactly
// the price (200 - 120 = 80); otherwise it stays as it was and one popup opens.
struct PurseCase {
  std::string name;
  int coins;
  int price;
  bool unlocked;
  int coinsAfter;
  int popups;
};

// The cases at 120 and 119 coins for a price of 120 pin the boundary: equal is enough, one less is
// not.
TEST_F(ItemUnlockTest, CoinsAreSpentOnlyWhenTheyReach) {
  const std::vector<PurseCase> cases = {
      {"more than enough", 200, 120, true, 80, 0},
      {"exactly enough", 120, 120, true, 0, 0},
      {"one short", 119, 120, false, 119, 1},
      {"none", 0, 60, false, 0, 1},
  };
  for (const PurseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The purses all differ, so each case has its own key and an unlock in one case cannot open
    // the garment of the next.
    const std::string name = "cardigan_" + std::to_string(c.coins);
    UserData::SetCoin(c.coins);
    // Clears the counts of the case before. The set holds a pointer to this very object, so
    // assigning into it keeps the garments reporting to the right host.
    host = RecordingHost();
    ItemWearable& item = MakeItem(set, name, Priced(c.price));
    Frames(1);
    // Without this a garment that was never locked would pass the two cases that expect it to be
    // unlocked.
    ASSERT_TRUE(item.IsLock());

    item.CheckUnlockCondition();

    EXPECT_EQ(!item.IsLock(), c.unlocked);
    EXPECT_EQ(UserData::CheckUniqueKey(name), c.unlocked) << "remembered for good";
    EXPECT_EQ(UserData::Coin(), c.coinsAfter);
    EXPECT_EQ(host.unlockViews, c.popups);
    EXPECT_EQ(host.Count("item_unlock_Picnic"), c.unlocked ? 1 : 0);
    // The badge is hidden and not removed on unlocking, so it can still be reached here.
    EXPECT_EQ(item.IconLock()->activeSelf(), !c.unlocked);
  }
}

// Two purchases of 100 out of 500 leave 300. Each of them logs its own item_unlock event, while
// Purchase_success is held back the second time by its once-only key.
TEST_F(ItemUnlockTest, TheFirstPurchaseIsLoggedOnce) {
  UserData::SetCoin(500);
  ItemWearable& first = MakeItem(set, "first", Priced(100));
  ItemWearable& second = MakeItem(set, "second", Priced(100));
  Frames(1);
  first.CheckUnlockCondition();
  second.CheckUnlockCondition();
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_PURCHASE_SUCCESS));
  EXPECT_EQ(host.Count("Purchase_success"), 1);
  EXPECT_EQ(host.Count("item_unlock_Picnic"), 2);
  EXPECT_EQ(UserData::Coin(), 300);
}

// The popup path has two halves: CheckUnlockCondition opens the popup and hands over a callback,
// and only that callback unlocks the item. The host keeps the callback, so the state between the
// halves can be checked.
TEST_F(ItemUnlockTest, TheUnlockPopupsAdvertisementUnlocksWithoutCoins) {
  UserData::SetCoin(10);
  ItemWearable& item = MakeItem(set, "blazer", Priced(180));
  Frames(1);
  item.CheckUnlockCondition();
  ASSERT_EQ(host.unlockViews, 1);
  EXPECT_EQ(host.lastPreview, item.Preview()) << "the popup shows the item";
  EXPECT_TRUE(item.IsLock()) << "nothing changes until the popup's advertisement is watched";
  // Calling an empty std::function throws, so the test stops here if no callback was handed over.
  ASSERT_TRUE(host.pendingUnlock);

  // Plays the part of the popup after its advertisement was watched to the end.
  host.pendingUnlock();

  EXPECT_FALSE(item.IsLock());
  EXPECT_EQ(UserData::Coin(), 10);
  EXPECT_TRUE(UserData::CheckUniqueKey("blazer"));
  // Unlocking by advertisement has its own once-only key, and the key for purchases with coins
  // must stay unset.
  EXPECT_TRUE(UserData::CheckUniqueKey(Configs::KEY_PURCHASE_BY_ADS));
  EXPECT_FALSE(UserData::CheckUniqueKey(Configs::KEY_PURCHASE_SUCCESS));
  EXPECT_EQ(host.Count("Purchase_by_ads"), 1);
  EXPECT_EQ(host.Count("item_unlock_Picnic"), 1);
}

TEST_F(ItemUnlockTest, TheAdvertisementPathUnlocksOnlyWhenTheAdvertisementIsWatched) {
  struct AdCase {
    std::string name;
    // The case owns the mediation and the page gets a bare pointer, so the cases have to outlive
    // the calls made on the page.
    std::unique_ptr<services::AdMediation> ads;  // null: the service hub's, which has none
    bool unlocked;
  };
  // Filled by push_back because an initializer list would copy its elements, and a unique_ptr
  // cannot be copied.
  std::vector<AdCase> cases;
  cases.push_back({"the local mediation has no advertisement",
                   std::make_unique<services::LocalAdMediation>(), false});
  cases.push_back({"skipped", std::make_unique<ScriptedAds>(false), false});
  cases.push_back({"watched", std::make_unique<ScriptedAds>(true), true});
  cases.push_back({"no mediation at all", nullptr, false});
  for (AdCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Far more than the price of 80, so an untouched purse shows that a failed advertisement does
    // not fall back to coins.
    UserData::SetCoin(1000);
    host = RecordingHost();
    ItemSets& page = MakeSet("Party Set", {40, 0, 0});
    page.SetAdMediation(c.ads.get());
    // The size is 4 in each round; it is the case's name that makes the key differ.
    const std::string name = "tiara_" + std::to_string(cases.size()) + c.name;
    ItemWearable& item = MakeItem(page, name, Priced(80, /*ads=*/true));
    Frames(1);

    item.CheckUnlockCondition();

    EXPECT_EQ(!item.IsLock(), c.unlocked);
    EXPECT_EQ(UserData::CheckUniqueKey(name), c.unlocked);
    EXPECT_EQ(UserData::Coin(), 1000) << "an advertisement item never takes coins";
    // The unlock popup belongs to short purses; this path does not open it even when the
    // advertisement fails.
    EXPECT_EQ(host.unlockViews, 0);
    EXPECT_EQ(host.Count("item_unlock_Party"), c.unlocked ? 1 : 0);
  }
}

TEST_F(ItemUnlockTest, UnlockingReRendersThePageAndSparkles) {
  auto render = engine::RenderSystem::CreateOffscreen({54, 96});
  ASSERT_TRUE(render);
  // Installed before the garment is made and the page set up, as the page picture counted below
  // needs something to render with.
  rt.InstallRenderSystem(std::move(render));
  UserData::SetCoin(100);
  ItemWearable& item = MakeItem(set, "basket", Priced(80));
  set.InitSet();
  Frames(2);
  // Taken after the page has settled, so that the difference below is due to the unlock alone.
  const int renders = set.RenderCount();
  ASSERT_EQ(renders, 1);

  item.CheckUnlockCondition();
  Frames(2);

  EXPECT_EQ(set.RenderCount(), renders + 1) << "the badge vanishes from the page picture too";
  EXPECT_EQ(Spawned("DollEquip"), 1);
}

// MakeSet uses the name for both the object and its catalogue name. No frame is run, since the
// short name does not depend on one.
TEST_F(ItemUnlockTest, TheShortSetNameIsTheSetsFirstWord) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Picnic Set", "Picnic"},
      {"Rainy day Set", "Rainy"},
      {"Party", "Part"},  // without a blank the last character goes
      {"X", ""},
  };
  for (const auto& [setName, expected] : cases) {
    SCOPED_TRACE(setName);
    ItemSets& page = MakeSet(setName);
    ItemWearable& item = MakeItem(page, "item", Priced(0));
    EXPECT_EQ(item.Lock().GetSetsName(), expected);
  }
}

// With 0 coins against a price of 50 the item stays locked. It must then still hang under the
// page's content, at the same place and with its silhouette off.
TEST_F(ItemUnlockTest, ALockedItemIsNeverPickedUpByTheUnlockFlow) {
  UserData::SetCoin(0);
  ItemWearable& item = MakeItem(set, "umbrella", Priced(50));
  Frames(1);
  // A copy, not a reference, so that it still holds the old place after the call.
  const glm::vec3 place = item.transform().position();
  item.CheckUnlockCondition();
  EXPECT_EQ(item.transform().parent(), set.Content());
  EXPECT_EQ(item.transform().position(), place);
  EXPECT_FALSE(item.Silhouette()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
