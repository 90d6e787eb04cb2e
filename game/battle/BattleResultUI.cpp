/*
 * Sets out the result panel in two stages. ShowBattleResult does the immediate part: it picks the
 * banner, places the pieces, locks the buttons and starts the win effects. It then starts
 * ShowSequence, which waits, reveals the banner, fills the ribbons and at last unlocks the
 * buttons. The two share isWin_, and showing_ holds the running sequence so that a new result can
 * replace it. Taps on the two buttons go out through links_.
 */
#include "game/battle/BattleResultUI.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundIndex.h"
#include "game/localization/Localization.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// With no GameManager the answer is false, so the plain banner and layout are used.
bool MrecInGame() {
  GameManager* game = GameManager::Instance();
  return game != nullptr && game->isMrecInGame();
}

void PlaceY(engine::ui::RectTransform* rect, float y) {
  if (rect != nullptr) rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

// An aspect of exactly 0.5625 already counts as tall. With the mrec on, 0.5625 gives flagY -670
// and bannerY -90, while 0.5 gives -860 and -52. With it off, flagY is -227 for both.
BattleResultUI::Layout BattleResultUI::LayoutFor(float aspect, bool isMrecInGame) {
  const bool tall = aspect >= TALL_ASPECT;
  Layout layout{};
  layout.flagY = !isMrecInGame ? -227.0f : (tall ? -670.0f : -860.0f);
  layout.bannerY = tall ? -90.0f : -52.0f;
  layout.confettiY = isMrecInGame ? -8.0f : 0.0f;
  return layout;
}

// Adds up the same two waits that ShowSequence makes, 0.5 + 3.5 = 4 seconds for a win and 0.5 + 3
// = 3.5 otherwise, so the two must be changed together.
double BattleResultUI::ButtonsDelay(int ranking) {
  return BANNER_DELAY + (ranking == WIN ? WIN_WAIT : OTHER_WAIT);
}

// The old subscription is dropped before the null check, so passing null also unhooks the earlier
// button. The link is looked up at the tap, so SetLinks may come later.
void BattleResultUI::setBtnPlayStory(engine::ui::Button* button) {
  btnPlayStory_ = button;
  playStoryClick_ = {};
  if (button == nullptr) return;
  playStoryClick_ = button->onClick().Subscribe([this] {
    if (links_.playStory) links_.playStory();
  });
}

void BattleResultUI::setBtnReplay(engine::ui::Button* button) {
  btnReplay_ = button;
  replayClick_ = {};
  if (button == nullptr) return;
  replayClick_ = button->onClick().Subscribe([this] {
    if (links_.replayBattle) links_.replayBattle();
  });
}

void BattleResultUI::ShowBattleResult(int ranking) {
  UIManager* ui = UIManager::Instance();
  if (ui != nullptr) {
    ui->EnableSetting(false);
    ui->EnableTextCoin(false);
  }
  const bool mrec = MrecInGame();
  engine::ui::Image* banner = mrec ? resultBannerMrec_.get() : resultBanner_.get();
  // Both banners are hidden, not just the chosen one, since an earlier result may have used the
  // other.
  for (engine::ui::Image* either : {resultBanner_.get(), resultBannerMrec_.get()}) {
    if (either != nullptr) either->gameObject().SetActive(false);
  }
  if (banner != nullptr) {
    Localization* localization = Localization::Instance();
    banner->setSprite(localization ? localization->GetBannerSprite(ranking) : nullptr);
    // The size comes from the sprite, so this has to follow setSprite.
    banner->SetNativeSize();
  }

  const Layout layout = LayoutFor(world().screen().aspect(), mrec);
  PlaceY(flag_.get(), layout.flagY);
  PlaceY(rectBanner_.get(), layout.bannerY);
  if (engine::ParticleEmitter* confetti = confeti_.get()) {
    engine::Transform& t = confetti->transform();
    t.setPosition({t.position().x, layout.confettiY, 0.0f});
  }

  SetButtonsReady(false);
  // ShowSequence reads isWin_ for its wait and its reward step, so it is set before the sequence
  // starts.
  isWin_ = ranking == WIN;
  if (isWin_) {
    if (engine::ParticleEmitter* confetti = confeti_.get()) confetti->Play();
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::CONFETTI);
  }
  // An earlier sequence left running would unlock the buttons on its own, earlier schedule.
  StopCoroutine(showing_);
  showing_ = StartCoroutine(ShowSequence(banner));
}

engine::Routine BattleResultUI::ShowSequence(engine::ui::Image* banner) {
  // The banner may be destroyed during the wait, so it is held by a handle and looked up again
  // afterwards.
  const engine::Handle<engine::ui::Image> shown(banner);
  co_await engine::WaitForSeconds(BANNER_DELAY);
  if (engine::ui::Image* image = shown.get()) image->gameObject().SetActive(true);
  for (const auto& ribbon : flags_) {
    if (engine::ui::Image* flag = ribbon.get()) {
      engine::tween::Kill(*flag);
      // The ribbons are full 0.67 + 0.75 = 1.42 seconds after the banner appears, well within the
      // shorter wait of 3 seconds.
      engine::tween::FillAmount(*flag, 1.0f, FLAG_SECONDS).SetDelay(FLAG_DELAY);
    }
  }
  co_await engine::WaitForSeconds(isWin_ ? WIN_WAIT : OTHER_WAIT);
  if (isWin_) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowRewardView(REWARD_VIEW_BATTLE);
  }
  SetButtonsReady(true);
}

void BattleResultUI::SetButtonsReady(bool ready) {
  engine::ui::CanvasGroup* group = buttons_.get();
  if (group == nullptr) return;
  engine::tween::Kill(*group);
  group->setAlpha(ready ? 1.0f : 0.0f);
  group->setInteractable(ready);
  group->setBlocksRaycasts(ready);
}

// False without a button group, and also while the panel itself is disabled, whatever state the
// group was left in.
bool BattleResultUI::ButtonsReady() const {
  const engine::ui::CanvasGroup* group = buttons_.get();
  return group != nullptr && group->interactable() && group->alpha() >= 1.0f &&
         isActiveAndEnabled();
}

void BattleResultUI::OnDisable() {
  showing_ = {};
  if (engine::ui::CanvasGroup* group = buttons_.get()) engine::tween::Kill(*group);
  for (const auto& ribbon : flags_) {
    if (engine::ui::Image* flag = ribbon.get()) {
      engine::tween::Kill(*flag);
      // ShowSequence fills from the current amount, so the ribbons are emptied here for the next
      // showing.
      flag->setFillAmount(0.0f);
    }
  }
}

}  // namespace game
