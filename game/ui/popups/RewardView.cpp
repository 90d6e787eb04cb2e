/*
 * Shows a reward, pays it out and closes the view. SetType picks the amount and button group and
 * opens the popup; a claim then reaches StartClosing, either directly or from the advertisement's
 * reward callback, and StartClosing launches the CollectCoins routine that pays and hides.
 * isClaiming_ is set there and cleared by the next SetType, so one showing pays at most one claim.
 */
#include "game/ui/popups/RewardView.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"
#include "game/ui/popups/FlyingCoins.h"
#include "game/ui/popups/RewardedAd.h"

namespace game {
namespace {

void Play(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

void RewardView::Awake() {
  Popup::Awake();
  BindButton(btnFreeAds_.get(), this, [](RewardView& view) { view.OnClickReward(); });
  BindButton(btnClaim_.get(), this, [](RewardView& view) { view.OnClickClaim(0); });
  BindButton(btnClaimAds_.get(), this, [](RewardView& view) { view.OnClickClaim(1); });
}

// With the default values, a battle pays 100 for claim 0 and 200 for claim 1, while a free reward
// pays 50 whatever the claim.
int RewardView::ValueOf(int claim) const {
  if (typeReward_ == FREE_REWARD) return freeRewardValue_;
  return claim == 1 ? 2 * battleRewardValue_ : battleRewardValue_;
}

void RewardView::ShowAmount(int value) {
  if (engine::ui::Text* text = textRewardValue_.get()) text->setText(fmt::format("+{}", value));
}

void RewardView::SetType(int index) {
  Play(Configs::SOUND_INDEX::REWARD_APPEAR);
  typeReward_ = index;
  isClaiming_ = false;
  const bool free = index == FREE_REWARD;
  ShowAmount(free ? freeRewardValue_ : battleRewardValue_);
  Show(layoutBtn_[0], free);
  Show(layoutBtn_[1], !free);
  OnShow();
}

void RewardView::OnClickReward() {
  if (!IsAllowClick() || isClaiming_) return;
  engine::Handle<RewardView> self(this);
  ShowRewardedAd(REWARDED_PLACEMENT, [self] {
    RewardView* view = self.get();
    // The reward arrives later than the tap, so the state is tested again: the view may be gone,
    // or another claim may have started meanwhile.
    if (view == nullptr || view->isClaiming_) return;
    if (engine::GameObject* close = view->btnClose()) close->SetActive(false);
    view->StartClosing(view->freeRewardValue_);
  });
}

void RewardView::OnClickClaim(int type) {
  if (!IsAllowClick() || isClaiming_) return;
  if (type == 0) {
    StartClosing(ValueOf(0));
    return;
  }
  engine::Handle<RewardView> self(this);
  ShowRewardedAd(REWARDED_PLACEMENT, [self] {
    RewardView* view = self.get();
    if (view == nullptr || view->isClaiming_) return;
    if (engine::GameObject* close = view->btnClose()) close->SetActive(false);
    view->StartClosing(view->ValueOf(1));
  });
}

void RewardView::StartClosing(int value) {
  isClaiming_ = true;
  Show(layoutBtn_[0], false);
  Show(layoutBtn_[1], false);
  StartCoroutine(CollectCoins(value));
}

engine::Routine RewardView::CollectCoins(int value) {
  Play(Configs::SOUND_INDEX::COIN);
  ShowAmount(value);
  if (engine::GameObject* icon = iconDiamon_.get()) {
    FlyCoins(*icon, transform(), CoinCounterPosition(*icon),
             CoinFlight{.unscaled = true, .shrink = true});
  }
  // The coins are credited before the wait, so the payment does not depend on the rest of the
  // routine running.
  UserData::SetCoin(UserData::Coin() + value);
  // A wait on game time would not end while the game is paused.
  co_await engine::WaitForSecondsRealtime(CLOSE_AFTER);
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame(false);
  ShowHomeButtons();
  // Calling OnHide directly skips the player-close steps of OnClickHide: no buzz, and isClickBack_
  // stays false. That is why the resume and the home buttons are handled just above.
  OnHide({});
}

void RewardView::ShowHomeButtons() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || !manager->IsHome() || manager->IsShowDollHouse()) return;
  if (UserData::GetSceneIndex() != static_cast<int>(Configs::SCENE_INDEX::MAIN)) return;
  if (UIManager* ui = UIManager::Instance()) ui->EnableDailyReward(true);
}

void RewardView::OnClickHide(bool /*isFade*/) {
  // The base method makes the same test but returns silently, so without this one the buttons
  // below would be enabled even for a refused close.
  if (!IsAllowClick()) return;
  Popup::OnClickHide(false);
  ShowHomeButtons();
  if (UIManager* ui = UIManager::Instance()) ui->EnableSetting(true);
}

}  // namespace game
