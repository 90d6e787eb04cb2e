// The heads-up display's operations on the game's own display: what each
// shows and hides, their guards, the buttons that stay hidden while their
// subsystem is missing, the coin counter and coin flight, the skip button's
// free first skip, the doll-house hint and the designers' level list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/localization/LanguageEvent.h"
#include "game/ui/AnimateText.h"
#include "game/ui/LevelSelectList.h"
#include "game/ui/TagController.h"
#include "game/ui/popups/FlyingCoins.h"
#include "game/ui/popups/Popup.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

bool Shown(const engine::GameObject* object) {
  return object && object->activeInHierarchy();
}
template <class T>
bool Shown(const engine::Handle<T>& part) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return Shown(part.get());
  } else {
    return part && Shown(&part->gameObject());
  }
}

// Links that count their calls.
struct LinkCalls {
  int selectStory = 0;
  int enterBattle = 0;
  int enterDollHouse = 0;
  int leaveDollHouse = 0;
  std::vector<bool> skips;  // withInterstitial of each skip
  int restartLevel = 0;
  std::function<void()> arrived;
};

class HudOperationsTest : public testing::HudFixture {
 protected:
  HudOperationsTest() { Frames(1); }

  void LinkEverything() {
    HudLinks links;
    links.showDailyRewardView = [] {};
    links.showCollectionView = [] {};
    links.selectStory = [this] { ++calls.selectStory; };
    links.enterBattle = [this] { ++calls.enterBattle; };
    links.enterDollHouse = [this](std::function<void()> onArrived) {
      ++calls.enterDollHouse;
      calls.arrived = std::move(onArrived);
    };
    links.leaveDollHouse = [this] { ++calls.leaveDollHouse; };
    links.skipStory = [this](bool withInterstitial) { calls.skips.push_back(withInterstitial); };
    links.restartLevel = [this] { ++calls.restartLevel; };
    ui->SetLinks(std::move(links));
  }

  LinkCalls calls;
};

TEST_F(HudOperationsTest, TheDisplayIsMadeBelowTheCurtainWithEverythingHidden) {
  HudView& view = hud();
  EXPECT_GT(view.transform().GetSiblingIndex(), -1);
  EXPECT_LT(view.transform().GetSiblingIndex(), ui->curtain()->transform().GetSiblingIndex())
      << "the curtain covers the display";
  for (const engine::GameObject* part :
       {view.coinPanel.get(), view.settingPanel.get(), &view.btnDailyReward->gameObject(),
        &view.btnCollection->gameObject(), &view.btnNextStory->gameObject(),
        &view.btnBattle->gameObject(), &view.btnBuild->gameObject(), &view.btnBack->gameObject(),
        &view.btnSkip->gameObject(), &view.tagController->gameObject(), view.mask.get(),
        view.handTut.get(), &view.btnCheat->gameObject(), &view.scrollSelectLv->gameObject()}) {
    EXPECT_FALSE(Shown(part)) << part->name();
  }
  EXPECT_TRUE(Shown(view.fakeBanner)) << "the banner's place is kept from the start";
  EXPECT_EQ(view.btnSetting->gameObject().name(), "BtnSetting") << "the name the autoplay taps";
}

// A button asked to show stays hidden while nothing would answer its tap.
struct LinkedButtonCase {
  const char* name;
  std::function<void(UIManager&)> ask;
  std::function<engine::GameObject*(HudView&)> button;
};

class LinkedButtonTest : public HudOperationsTest,
                         public ::testing::WithParamInterface<LinkedButtonCase> {};

TEST_P(LinkedButtonTest, ShowsOnlyOnceItsSubsystemIsLinked) {
  const LinkedButtonCase& c = GetParam();
  ui->EnableSetting(true);
  c.ask(*ui);
  EXPECT_FALSE(Shown(c.button(hud()))) << "no link, no button";
  LinkEverything();
  EXPECT_TRUE(Shown(c.button(hud())));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LinkedButtonTest,
    ::testing::Values(
        LinkedButtonCase{"DailyReward", [](UIManager& ui) { ui.EnableDailyReward(true); },
                         [](HudView& v) { return &v.btnDailyReward->gameObject(); }},
        LinkedButtonCase{"Collection", [](UIManager& ui) { ui.EnableCollection(true); },
                         [](HudView& v) { return &v.btnCollection->gameObject(); }},
        LinkedButtonCase{"NextStory", [](UIManager& ui) { ui.SetActiveButtonDaily(true); },
                         [](HudView& v) { return &v.btnNextStory->gameObject(); }},
        LinkedButtonCase{"Battle", [](UIManager& ui) { ui.SetActiveButtonDaily(true); },
                         [](HudView& v) { return &v.btnBattle->gameObject(); }},
        LinkedButtonCase{"DollHouse", [](UIManager& ui) { ui.SetActiveBtnBuildHome(true); },
                         [](HudView& v) { return &v.btnBuild->gameObject(); }},
        LinkedButtonCase{"Back", [](UIManager& ui) { ui.ActiveButtonWhenBuildHome(false); },
                         [](HudView& v) { return &v.btnBack->gameObject(); }},
        LinkedButtonCase{"Skip", [](UIManager& ui) { ui.ActiveButtonSkipStory(true); },
                         [](HudView& v) { return &v.btnSkip->gameObject(); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The guards and pairings of the operations, on a fully linked display.
struct GuardCase {
  const char* name;
  std::function<void(UIManager&, engine::KeyValueStore&)> act;
  std::function<engine::GameObject*(HudView&)> part;
  bool shown;
};

class HudGuardTest : public HudOperationsTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(HudGuardTest, ThePartEndsUpAsTheOperationsSay) {
  LinkEverything();
  GetParam().act(*ui, rt.store());
  EXPECT_EQ(Shown(GetParam().part(hud())), GetParam().shown);
}

engine::GameObject* Skip(HudView& v) {
  return &v.btnSkip->gameObject();
}
engine::GameObject* AdMark(HudView& v) {
  return v.iconAds.get();
}
engine::GameObject* Daily(HudView& v) {
  return &v.btnDailyReward->gameObject();
}
engine::GameObject* Collection(HudView& v) {
  return &v.btnCollection->gameObject();
}
engine::GameObject* CollectionBadge(HudView& v) {
  return v.collectionBadge.get();
}
engine::GameObject* Back(HudView& v) {
  return &v.btnBack->gameObject();
}
engine::GameObject* Story(HudView& v) {
  return &v.btnNextStory->gameObject();
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HudGuardTest,
    ::testing::Values(
        GuardCase{"SkipOffRemotely",
                  [](UIManager& ui, engine::KeyValueStore& store) {
                    store.SetInt(UIManager::REMOTE_SKIP_STORY, 0);
                    ui.ActiveButtonSkipStory(true);
                  },
                  Skip, false},
        GuardCase{"SkipOnRemotely",
                  [](UIManager& ui, engine::KeyValueStore& store) {
                    store.SetInt(UIManager::REMOTE_SKIP_STORY, 1);
                    ui.ActiveButtonSkipStory(true);
                  },
                  Skip, true},
        GuardCase{"SkipAskedAway",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.ActiveButtonSkipStory(true);
                    ui.ActiveButtonSkipStory(false);
                  },
                  Skip, false},
        GuardCase{"FreeSkipLeftHasNoAdMark",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    UserData::SetFirstClickSkip(false);
                    ui.ActiveButtonSkipStory(true);
                  },
                  AdMark, false},
        GuardCase{"FreeSkipUsedShowsTheAdMark",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    UserData::SetFirstClickSkip(true);
                    ui.ActiveButtonSkipStory(true);
                  },
                  AdMark, true},
        GuardCase{"DailyRewardBlockedByTheConnectionView",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.SetIsBlockConnection(true);
                    ui.EnableDailyReward(true);
                  },
                  Daily, false},
        GuardCase{"CollectionBlockedByTheConnectionView",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.SetIsBlockConnection(true);
                    ui.EnableCollection(true);
                  },
                  Collection, false},
        GuardCase{"CollectionHidden",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.EnableCollection(true);
                    ui.EnableCollection(false);
                  },
                  Collection, false},
        GuardCase{"ANewPackShowsTheCollectionBadge",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    UserData::SetIsNotifyNewCollection(true);
                    ui.EnableCollection(true);
                  },
                  CollectionBadge, true},
        GuardCase{"NoNewPackNoCollectionBadge",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    UserData::SetIsNotifyNewCollection(false);
                    ui.EnableCollection(true);
                  },
                  CollectionBadge, false},
        GuardCase{"DailyRewardHidden",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.EnableDailyReward(true);
                    ui.EnableDailyReward(false);
                  },
                  Daily, false},
        GuardCase{"TopButtonsAwayOffTheHomeScreenKeepTheDailyReward",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.EnableDailyReward(true);
                    ui.ActiveTopButton(false);
                  },
                  Daily, true},
        GuardCase{"ActiveButtonHidesTheDailyReward",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.EnableDailyReward(true);
                    ui.ActiveButton(false);
                  },
                  Daily, false},
        GuardCase{
            "BuildingHomeShowsBack",
            [](UIManager& ui, engine::KeyValueStore&) { ui.ActiveButtonWhenBuildHome(false); },
            Back, true},
        GuardCase{"BuildingHomeHidesTheStory",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.SetActiveButtonDaily(true);
                    ui.ActiveButtonWhenBuildHome(false);
                  },
                  Story, false},
        GuardCase{"LeavingTheHouseHidesTheCaption",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.OnClickBuildHome();
                    ui.ActiveButtonClickDollHouse(false);
                  },
                  [](HudView& v) { return v.txtTab.get(); }, false},
        GuardCase{"InTheHouseTheCoinsGo",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.EnableTextCoin(true);
                    ui.ActiveButtonClickDollHouse(true);
                  },
                  [](HudView& v) { return v.coinPanel.get(); }, false},
        GuardCase{"MaskOn", [](UIManager& ui, engine::KeyValueStore&) { ui.ActiveMask(true); },
                  [](HudView& v) { return v.mask.get(); }, true},
        GuardCase{"TagHidden",
                  [](UIManager& ui, engine::KeyValueStore&) {
                    ui.SetDataTag(nullptr, "Picnic");
                    ui.SetActiveTag(false);
                  },
                  [](HudView& v) { return &v.tagController->gameObject(); }, false},
        GuardCase{"LevelListNeedsADeveloperRun",
                  [](UIManager& ui, engine::KeyValueStore&) { ui.OnActiveSelectLevel(); },
                  [](HudView& v) { return &v.scrollSelectLv->gameObject(); }, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HudOperationsTest, TheSettingsButtonOpensTheSettingsView) {
  EXPECT_FALSE(Shown(hud().settingPanel));
  ui->EnableSetting(true);
  engine::ui::Button& button = *hud().btnSetting;
  ASSERT_TRUE(Shown(&button.gameObject())) << "its view is the manager's own: no link needed";
  EXPECT_EQ(ui->SettingView(), nullptr);
  button.onClick().Invoke();
  ASSERT_NE(ui->SettingView(), nullptr);
  EXPECT_TRUE(ui->SettingView()->gameObject().activeInHierarchy());
}

TEST_F(HudOperationsTest, TheDailyBadgeFollowsTheRewardClock) {
  LinkEverything();
  ui->EnableDailyReward(true);
  engine::Transform* badge = hud().btnDailyReward->transform().GetChild(0);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->gameObject().name(), "Badge");
  EXPECT_EQ(badge->gameObject().activeSelf(), Utils::CheckValidDailyBonus());
}

TEST_F(HudOperationsTest, TheCoinCounterShowsTheBalanceAtOnceThenCountsToChanges) {
  UserData::SetCoin(1200);
  ui->EnableTextCoin(true);
  AnimateText& number = *hud().textCoin;
  EXPECT_TRUE(Shown(hud().coinPanel));
  EXPECT_EQ(number.CurrentValue(), 1200);
  EXPECT_EQ(number.text()->text(), "1,200");
  UserData::SetCoin(1500);  // no application manager here to pass the event on
  ui->UpdateCoin();
  EXPECT_EQ(ui->shownCoin(), 1500);
  Frames(30);
  EXPECT_GT(number.CurrentValue(), 1200);
  EXPECT_LT(number.CurrentValue(), 1500);
  Frames(31);
  EXPECT_EQ(number.text()->text(), "1,500");
}

TEST_F(HudOperationsTest, InteractButtonHidesTheTopButtonsForAWhileOfGameTime) {
  LinkEverything();
  ui->EnableSetting(true);
  ui->InteractButton();
  EXPECT_FALSE(Shown(&hud().btnSetting->gameObject()));
  EXPECT_FALSE(Shown(hud().btnCoin));
  rt.time().timeScale = 0.0f;
  Frames(120);
  EXPECT_FALSE(Shown(&hud().btnSetting->gameObject())) << "a pause holds them back";
  rt.time().timeScale = 1.0f;
  Frames(60);
  EXPECT_FALSE(Shown(&hud().btnSetting->gameObject()));
  Frames(8);
  EXPECT_TRUE(Shown(&hud().btnSetting->gameObject()));
}

TEST_F(HudOperationsTest, CoinsFlyToTheIconAndPayTenAfterASecond) {
  UserData::SetCoin(50);
  ui->EnableTextCoin(true);
  Frames(1);
  int done = 0;
  const glm::vec3 from(540.0f, 900.0f, 0.0f);
  ui->MoveCoin([&done] { ++done; }, from);
  const engine::GameObject& layer = *hud().popup;
  EXPECT_EQ(layer.transform().childCount(), UIManager::FLYING_COINS);
  Frames(59);
  EXPECT_EQ(UserData::Coin(), 50);
  Frames(2);
  EXPECT_EQ(UserData::Coin(), 50 + UIManager::COIN_FLIGHT_REWARD);
  EXPECT_EQ(done, 0);
  Frames(30);
  EXPECT_EQ(done, 1);
  Frames(60);
  EXPECT_EQ(layer.transform().childCount(), 0) << "every coin lands and goes";
}

TEST_F(HudOperationsTest, AViewsCoinsLandOnTheDisplaysCoinIcon) {
  engine::GameObject& viewIcon = rt.world().CreateObject("ViewCoin");
  viewIcon.transform().setPosition({100.0f, 200.0f, 0.0f});
  ui->EnableTextCoin(true);
  const glm::vec3 counter = hud().iconCoin->transform().position();
  EXPECT_EQ(ui->CoinPos(), counter);
  EXPECT_NE(counter, viewIcon.transform().position());
  EXPECT_EQ(CoinCounterPosition(viewIcon), counter);
}

TEST_F(HudOperationsTest, ThePageArrowsMoveOnlyUpAndDown) {
  engine::Transform& next = hud().btnNext->transform();
  const float x = next.position().x;
  ui->SetPositionButton({999.0f, 420.0f});
  EXPECT_FLOAT_EQ(next.position().x, x);
  EXPECT_FLOAT_EQ(next.position().y, 420.0f);
}

TEST_F(HudOperationsTest, TheStoredRemoteFadeDrivesTheCurtain) {
  const struct {
    int tenths;
    int framesToCover;  // 0: the callback runs at once
  } cases[] = {{0, 0}, {-4, 0}, {5, 31}, {10, 61}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenths);
    rt.store().SetInt(UIManager::REMOTE_SPLASH_FADE, c.tenths);
    int covered = 0;
    ui->ShowSplash(true, [&covered] { ++covered; });
    if (c.framesToCover == 0) {
      EXPECT_EQ(covered, 1);
      EXPECT_FALSE(ui->IsCurtainActive());
      continue;
    }
    Frames(c.framesToCover - 2);
    EXPECT_EQ(covered, 0);
    Frames(2);
    EXPECT_EQ(covered, 1);
    ui->ShowSplash(false, nullptr);
  }
}

TEST_F(HudOperationsTest, TheFirstSkipIsFreeLaterOnesNeedAWatchedAdvertisement) {
  LinkEverything();
  UserData::SetFirstClickSkip(false);
  ui->SetActiveButtonDaily(true);
  ui->OnClickSkipStory();
  EXPECT_EQ(ads.rewardedAsked, 0) << "the free skip shows no rewarded advertisement";
  EXPECT_EQ(calls.skips, std::vector<bool>{true}) << "with the interstitial";
  EXPECT_TRUE(UserData::FirstClickSkip());
  EXPECT_FALSE(Shown(&hud().btnNextStory->gameObject()));

  ads.watchRewarded = false;
  ui->OnClickSkipStory();
  EXPECT_EQ(ads.rewardedAsked, 1);
  EXPECT_EQ(calls.skips.size(), 1u) << "a declined advertisement skips nothing";

  ads.watchRewarded = true;
  ui->OnClickSkipStory();
  EXPECT_EQ(ads.rewardedAsked, 2);
  EXPECT_EQ(calls.skips, (std::vector<bool>{true, false})) << "paid by the ad, no interstitial";
}

TEST_F(HudOperationsTest, TheDollHouseOpensAndShowsItsCaptionOnArrival) {
  LinkEverything();
  ui->EnableTextCoin(true);
  ui->OnClickBuildHome();
  EXPECT_EQ(calls.enterDollHouse, 1);
  EXPECT_TRUE(UserData::CheckUniqueKey(UIManager::EVENT_DOLLHOUSE_TAP));
  EXPECT_TRUE(Shown(&hud().btnBack->gameObject()));
  EXPECT_FALSE(Shown(hud().coinPanel));
  EXPECT_FALSE(Shown(hud().txtTab)) << "not before the camera is there";
  ASSERT_TRUE(calls.arrived);
  calls.arrived();
  EXPECT_TRUE(Shown(hud().txtTab));
  ui->OnClickBack();
  EXPECT_EQ(calls.leaveDollHouse, 1);
  EXPECT_FALSE(Shown(hud().txtTab));
  EXPECT_TRUE(Shown(hud().coinPanel));
}

TEST_F(HudOperationsTest, TheDollHouseHintComesOnceAtLevelThree) {
  LinkEverything();
  const struct {
    int level;
    bool tappedBefore;
    bool hint;
  } cases[] = {{2, false, false}, {3, true, false}, {3, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    rt.store().DeleteAll();
    UserData::SetCurrentLevel(c.level);
    if (c.tappedBefore) UserData::SetUniqueKey(UIManager::EVENT_DOLLHOUSE_TAP);
    ui->CheckTutClickDollHouse();
    EXPECT_EQ(ui->IsHandTutShown(), c.hint);
    EXPECT_EQ(Shown(hud().handTut), c.hint);
    EXPECT_EQ(UserData::CheckUniqueKey(UIManager::KEY_TUT_CLICK_HOUSE), c.level == 3);
    if (c.hint) ui->OnClickBuildHome();
    EXPECT_FALSE(Shown(hud().handTut)) << "tapping the house puts the hint away";
  }
}

TEST_F(HudOperationsTest, TheGoalTagShowsTheStoryAndRereadsItWhenShownAgain) {
  std::string goal = "Dress her for a picnic in the park";
  HudLinks links;
  links.goalText = [&goal]() -> std::optional<std::string> { return goal; };
  ui->SetLinks(std::move(links));
  ui->SetDataTag(nullptr, goal);
  TagController& tag = *hud().tagController;
  EXPECT_TRUE(Shown(&tag.gameObject()));
  EXPECT_EQ(tag.NameText(), goal);
  EXPECT_FALSE(tag.icon()->gameObject().activeSelf()) << "no icon, no empty square";
  ui->SetActiveTag(false);
  goal = "Hãy mặc cho cô ấy đi dã ngoại";
  ui->SetActiveTag(true);
  EXPECT_EQ(tag.NameText(), goal) << "shown again, it reads the line anew";
  goal = "Одень её для пикника в парке";
  LanguageEvent::TriggerEvent(LanguageEvent::CHANGE_LANGUAGE);
  EXPECT_EQ(tag.NameText(), goal) << "a change of language reaches the tag on screen";
}

TEST_F(HudOperationsTest, TheLevelListIsADeveloperToolThatJumpsToALevel) {
  LinkEverything();
  EXPECT_FALSE(Shown(&hud().btnCheat->gameObject()));
  ui->ShowDeveloperTools(true);
  EXPECT_TRUE(Shown(&hud().btnCheat->gameObject()));
  ui->OnActiveSelectLevel();
  LevelSelectList& list = *hud().scrollSelectLv;
  EXPECT_TRUE(Shown(&list.gameObject()));
  EXPECT_EQ(list.EntryCount(), list.levelCount());
  list.Select(4);
  EXPECT_EQ(UserData::CurrentLevel(), 4);
  EXPECT_EQ(calls.restartLevel, 1);
  ui->OnActiveSelectLevel();
  EXPECT_FALSE(Shown(&list.gameObject()));
}

}  // namespace
}  // namespace game
