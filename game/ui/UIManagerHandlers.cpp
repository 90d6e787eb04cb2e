// The handlers of the display's buttons and the designers' level list. The
// display's own part of each (flags, buttons, analytics) is here; what the
// game does is the button's link.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/HudView.h"
#include "game/ui/LevelSelectList.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Connects a click to a member function. A null button is skipped, so a template may leave buttons
// out. The handler holds a handle instead of the reference, so a click that comes after the
// manager is gone does nothing.
void Bind(engine::ui::Button* button, UIManager& ui, void (UIManager::*handler)()) {
  if (!button) return;
  engine::Handle<UIManager> self(&ui);
  button->onClick()
      .Subscribe([self, handler] {
        if (UIManager* manager = self.get()) (manager->*handler)();
      })
      .Detach();
}

constexpr std::string_view SKIP_PLACEMENT = "skip_story";

}  // namespace

// Called by BuildHud once hud_ is set. Each call adds new detached subscriptions and removes none,
// so a second call on the same display would run every handler twice per click.
void UIManager::BindButtons() {
  HudView* hud = hud_.get();
  if (!hud) return;
  engine::Handle<UIManager> self(this);
  Bind(hud->btnSetting.get(), *this, &UIManager::ShowSettingView);
  if (engine::ui::Button* daily = hud->btnDailyReward.get()) {
    daily->onClick()
        .Subscribe([self] {
          // The link is looked up at click time, not captured at binding time: binding happens
          // while the manager wakes, when SetLinks may not have been called yet.
          if (UIManager* ui = self.get(); ui && ui->links_.showDailyRewardView) {
            ui->links_.showDailyRewardView();
          }
        })
        .Detach();
  }
  if (engine::ui::Button* collection = hud->btnCollection.get()) {
    collection->onClick()
        .Subscribe([self] {
          if (UIManager* ui = self.get(); ui && ui->links_.showCollectionView) {
            ui->links_.showCollectionView();
          }
        })
        .Detach();
  }
  Bind(hud->btnNextStory.get(), *this, &UIManager::OnClickNextStory);
  Bind(hud->btnBattle.get(), *this, &UIManager::OnClickBattle);
  Bind(hud->btnBuild.get(), *this, &UIManager::OnClickBuildHome);
  Bind(hud->btnBack.get(), *this, &UIManager::OnClickBack);
  Bind(hud->btnSkip.get(), *this, &UIManager::OnClickSkipStory);
  Bind(hud->btnCheat.get(), *this, &UIManager::OnActiveSelectLevel);
  if (LevelSelectList* list = hud->scrollSelectLv.get()) {
    list->SetOnSelect([self](int level) {
      if (UIManager* ui = self.get()) ui->SelectLevelMedia(level);
    });
  }
}

void UIManager::OnClickNextStory() {
  if (links_.selectStory) links_.selectStory();
}

void UIManager::OnClickBattle() {
  if (links_.enterBattle) links_.enterBattle();
}

// --- Doll house ----------------------------------------------------------------------------

void UIManager::OnClickBuildHome() {
  // Checked before anything else, so without a link no event is sent and no flag or button
  // changes.
  if (!links_.enterDollHouse) return;
  SDKManager::AddTrackingEventOnce(EVENT_DOLLHOUSE_TAP);
  if (GameManager* manager = GameManager::Instance()) manager->SetIsShowDollHouse(true);
  isDailyRewardShown_ = false;
  isHandTutShown_ = false;
  ActiveButtonClickDollHouse(true);
  engine::Handle<UIManager> self(this);
  // The callback only brings up the caption, once the house is reached. The button changes after
  // this call do not wait for it, and the handle covers a manager destroyed in the meantime.
  links_.enterDollHouse([self] {
    if (UIManager* ui = self.get()) {
      ui->isTabTextShown_ = true;
      ui->ApplyAll();
    }
  });
  ActiveButtonWhenBuildHome(false);
  if (GameManager* manager = GameManager::Instance()) {
    manager->dollHouseBadge().ActiveNotiDollHouse(false);
  }
}

void UIManager::OnClickBack() {
  // The flags are settled and on screen before the link hands over to the game. Unlike in
  // OnClickBuildHome, they change even when the link is empty.
  if (GameManager* manager = GameManager::Instance()) manager->SetIsShowDollHouse(false);
  isTabTextShown_ = false;
  isTextCoinEnabled_ = true;
  ApplyAll();
  if (links_.leaveDollHouse) links_.leaveDollHouse();
}

void UIManager::CheckTutClickDollHouse() {
  // The level must be exactly 3: at level 2 or 4 this returns even with the key unset.
  if (UserData::CheckUniqueKey(KEY_TUT_CLICK_HOUSE) || UserData::CurrentLevel() != 3) return;
  SDKManager::AddTrackingEventOnce(KEY_TUT_CLICK_HOUSE);
  // This is the key OnClickBuildHome reports, so the pointing hand is held back from a player who
  // has already opened the house. The event above is sent either way.
  if (!UserData::CheckUniqueKey(EVENT_DOLLHOUSE_TAP)) {
    isHandTutShown_ = true;
    ApplyAll();
  }
}

// --- Skipping a story -----------------------------------------------------------------------

void UIManager::OnClickSkipStory() {
  if (!links_.skipStory) return;
  // The first skip is free and goes through with withInterstitial true. The flag is saved before
  // the steps run, so the next click takes the rewarded path below, which passes false.
  if (!UserData::FirstClickSkip()) {
    UserData::SetFirstClickSkip(true);
    SkipSteps(true);
    return;
  }
  ServiceHub* services = ServiceHub::Instance();
  if (!services) return;
  engine::Handle<UIManager> self(this);
  // The answer may arrive much later, hence the handle. If the advertisement was not watched to
  // the reward, nothing changes and the story can go on.
  services->mediation().ShowRewarded(std::string(SKIP_PLACEMENT), [self](bool watched) {
    UIManager* ui = self.get();
    if (ui && watched) ui->SkipSteps(false);
  });
}

void UIManager::SkipSteps(bool withInterstitial) {
  // The level is part of the name, so each level has its own once-only event: skipping at level 7
  // reports "Skip_story_7". It is built before the link runs, so it names the skipped level even
  // if the link moves to another.
  SDKManager::AddTrackingEventOnce(
      fmt::format("{}{}", EVENT_SKIP_STORY_PREFIX, UserData::CurrentLevel()));
  if (links_.skipStory) links_.skipStory(withInterstitial);
  // Cleared after the link, so these two buttons end up hidden even if the link showed them during
  // its call.
  isBattleShown_ = false;
  isNextStoryShown_ = false;
  ApplyAll();
}

// --- Designers' level list -------------------------------------------------------------------

void UIManager::SelectLevelMedia(int level) {
  // Stored first because restartLevel takes no argument and has to find the chosen level as the
  // current one.
  UserData::SetCurrentLevel(level);
  spdlog::info("Level list: jumping to level {}", level);
  if (links_.restartLevel) links_.restartLevel();
}

}  // namespace game
