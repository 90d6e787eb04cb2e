/*
 * Runs the reward popup from show to close with tweens and coroutines. OnShow resets the claim
 * buttons and starts the fireworks. Both claims meet in ReceiveCoin, which removes the buttons,
 * stops the running coroutines and starts CollectCoins; only there is the stored coin total raised
 * and the popup closed. Delayed callbacks hold handles, so they do nothing once their target is
 * gone.
 */
#include "game/ui/popups/StoryComplete.h"

#include <string>

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"
#include "game/ui/popups/FlyingCoins.h"
#include "game/ui/popups/RewardedAd.h"

namespace game {
namespace {

void PlaySfx(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

}  // namespace

std::vector<engine::ParticleEmitter*> StoryComplete::fireWork() const {
  std::vector<engine::ParticleEmitter*> effects;
  for (const auto& effect : fireWork_) effects.push_back(effect.get());
  return effects;
}

void StoryComplete::SetFireWork(std::vector<engine::ParticleEmitter*> effects) {
  fireWork_.assign(effects.begin(), effects.end());
}

void StoryComplete::Awake() {
  Popup::Awake();
  BindButton(btnAds_.get(), this, [](StoryComplete& view) { view.OnClickAds(); });
  engine::ui::CanvasGroup* plain = btnNothanks_.get();
  BindButton(plain ? &plain->gameObject() : nullptr, this,
             [](StoryComplete& view) { view.OnClickNothanks(); });
}

void StoryComplete::SetReward(int value) {
  if (engine::ui::Text* text = textReward_.get()) text->setText(std::to_string(value));
}

void StoryComplete::OnShow() {
  if (!IsAllowClick()) return;
  UIManager* ui = UIManager::Instance();
  if (ui != nullptr) ui->ActiveButtonSkipStory(false);
  Popup::OnShow();
  const GameManager* manager = GameManager::Instance();
  const bool mrec = manager != nullptr && manager->isMrecInGame();
  if (engine::ui::CanvasGroup* panel = Panel()) {
    engine::ui::RequireRectTransform(panel->gameObject())
        .setAnchoredPosition(mrec ? PANEL_POS_WITH_MREC : PANEL_POS);
  }
  PlaySfx(Configs::SOUND_INDEX::REWARD_APPEAR);
  if (engine::GameObject* ads = btnAds_.get()) ads->SetActive(true);
  if (engine::ui::CanvasGroup* plain = btnNothanks_.get()) {
    plain->gameObject().SetActive(true);
    // A fade left from an earlier show must not run on against this one, as its completion would
    // enable the button too soon.
    engine::tween::Kill(*plain);
    plain->setAlpha(0.0f);
    plain->setInteractable(false);
    engine::Handle<engine::ui::CanvasGroup> group(plain);
    // The button becomes tappable 2.0 + 0.5 = 2.5 seconds after the show.
    engine::tween::Fade(*plain, 1.0f, PLAIN_CLAIM_FADE)
        .SetDelay(PLAIN_CLAIM_DELAY)
        .OnComplete([group] {
          if (engine::ui::CanvasGroup* g = group.get()) g->setInteractable(true);
        });
  }
  SetReward(PLAIN_REWARD);
  fireworksPlayed_ = 0;
  // An earlier run still going would add to the counter that was just set back to 0.
  StopCoroutine(fireworks_);
  fireworks_ = StartCoroutine(Fireworks());
  if (ui != nullptr) ui->EnableDailyReward(false);
}

engine::Routine StoryComplete::Fireworks() {
  for (const auto& effect : fireWork_) {
    // The wait comes first, so the third firework goes off at 1.5 seconds. An effect that is gone
    // still takes its turn and is counted.
    co_await engine::WaitForSeconds(FIREWORK_INTERVAL);
    if (engine::ParticleEmitter* firework = effect.get()) firework->Play();
    ++fireworksPlayed_;
  }
}

void StoryComplete::OnClickAds() {
  if (!IsAllowClick()) return;
  engine::Handle<StoryComplete> self(this);
  ShowRewardedAd(REWARDED_PLACEMENT, [self] {
    if (StoryComplete* view = self.get()) view->ReceiveCoin(ADS_REWARD);
  });
}

void StoryComplete::OnClickNothanks() {
  engine::ui::CanvasGroup* plain = btnNothanks_.get();
  // The fade's completion sets this flag, so taps during the first 2.5 seconds are ignored here.
  if (plain == nullptr || !plain->interactable()) return;
  ReceiveCoin(PLAIN_REWARD);
}

void StoryComplete::ReceiveCoin(int value) {
  SetReward(value);
  if (engine::GameObject* ads = btnAds_.get()) ads->SetActive(false);
  if (engine::ui::CanvasGroup* plain = btnNothanks_.get()) {
    engine::tween::Kill(*plain);
    plain->gameObject().SetActive(false);
  }
  // This has to come before CollectCoins starts, or it would stop that routine as well.
  StopAllCoroutines();
  if (gameObject().activeInHierarchy()) StartCoroutine(CollectCoins(value));
}

engine::Routine StoryComplete::CollectCoins(int value) {
  PlaySfx(Configs::SOUND_INDEX::COIN);
  if (engine::GameObject* icon = iconDiamon_.get()) {
    FlyCoins(*icon, transform(), CoinCounterPosition(*icon), CoinFlight{});
  }
  co_await engine::WaitForSeconds(ADD_COINS_AFTER);
  // The total is read after the wait, so coins gained meanwhile are kept. The popup begins to
  // close 1.0 + 1.2 = 2.2 seconds after the claim.
  UserData::SetCoin(UserData::Coin() + value);
  co_await engine::WaitForSeconds(CLOSE_AFTER);
  engine::Handle<StoryComplete> self(this);
  OnHide([self] {
    if (StoryComplete* view = self.get()) view->onClosed_.Invoke();
  });
}

void StoryComplete::OnClickHide(bool /*isFade*/) {
  Popup::OnClickHide(false);
}

}  // namespace game
