/*
 * Opens and closes a modal view by running tweens on its panel and backdrop, with isAllowClick_ as
 * the gate. OnShow and OnFadeIn return at once when it is false; otherwise they clear it, kill old
 * tweens, call Reset for the start pose and animate, and the panel tween's completion sets it
 * again. A player's close enters through OnClickHide, which lifts the pause and picks OnHide or
 * OnFadeOut; both end in FinishClose, which deactivates the object. OnHide and OnFadeOut do not
 * test the gate, so code that calls them directly can cut an opening short.
 */
#include "game/ui/popups/Popup.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {
namespace {

void PauseGame(bool isPause) {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame(isPause);
}

}  // namespace

void Popup::Awake() {
  BindButton(btnClose_.get(), this, [](Popup& popup) { popup.OnCloseButton(); });
}

void Popup::OnEnable() {
  if (UIManager* ui = UIManager::Instance()) ui->SetIsShowPopup(true);
  if (isPause_) PauseGame(true);
}

void Popup::OnDisable() {
  UIManager* ui = UIManager::Instance();
  if (ui != nullptr && !ui->IsBlockConnection()) ui->SetIsShowPopup(false);
}

// Each Kill takes one target, so the view, the panel, the panel's object and the backdrop are
// named separately. The closing sequences are created on *this, which makes the first call the one
// that covers them.
void Popup::KillTweens() {
  engine::tween::Kill(*this);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    engine::tween::Kill(*panel);
    engine::tween::Kill(panel->gameObject());
  }
  if (engine::ui::Image* backdrop = mask_.get()) engine::tween::Kill(*backdrop);
}

void Popup::Reset() {
  if (engine::GameObject* close = btnClose_.get()) close->SetActive(true);
  isClickBack_ = false;
  if (engine::ui::Image* backdrop = mask_.get()) backdrop->setAlpha(0.0f);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    panel->setAlpha(0.0f);
    // Scale 0 suits the pop-in; OnFadeIn replaces it with FADE_SCALE right after Reset.
    panel->transform().setLocalScale(glm::vec3(0.0f));
  }
  transform().setLocalScale(glm::vec3(1.0f));
  transform().setLocalPosition(glm::vec3(0.0f));
  engine::ui::RequireRectTransform(gameObject()).Stretch();
}

void Popup::OnShow() {
  if (!isAllowClick_) return;
  isAllowClick_ = false;
  KillTweens();
  Reset();
  transform().SetAsLastSibling();
  engine::Handle<Popup> self(this);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    // Reset left the panel at alpha 0 and the pop-in animates only its scale, so without this line
    // it would grow unseen.
    panel->setAlpha(1.0f);
    engine::tween::Scale(panel->transform(), targetScale_, SHOW_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self] {
          if (Popup* popup = self.get()) popup->isAllowClick_ = true;
        });
  } else {
    // With no panel there is no tween to reopen the gate on completion, so it reopens here,
    // although the backdrop may still be fading.
    isAllowClick_ = true;
  }
  if (engine::ui::Image* backdrop = mask_.get()) {
    engine::tween::Fade(*backdrop, targetAlpha_, SHOW_SECONDS).SetUpdate(true);
  }
}

void Popup::OnFadeIn() {
  if (!isAllowClick_) return;
  isAllowClick_ = false;
  KillTweens();
  Reset();
  engine::Handle<Popup> self(this);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    panel->transform().setLocalScale(glm::vec3(FADE_SCALE));
    engine::tween::Scale(panel->transform(), targetScale_, FADE_IN_SECONDS)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([self] {
          if (Popup* popup = self.get()) popup->isAllowClick_ = true;
        });
    engine::tween::Fade(*panel, 1.0f, FADE_IN_SECONDS).SetUpdate(true);
  } else {
    isAllowClick_ = true;
  }
  if (engine::ui::Image* backdrop = mask_.get()) {
    engine::tween::Fade(*backdrop, targetAlpha_, FADE_IN_SECONDS).SetUpdate(true);
  }
}

void Popup::OnClickHide(bool isFade) {
  if (!isAllowClick_) return;
  isClickBack_ = true;
  const GameManager* manager = GameManager::Instance();
  // A null manager counts as outside the doll house, so the close button is still hidden, but home
  // is then false and the daily reward is left alone.
  if (isSetting_ && !(manager != nullptr && manager->IsShowDollHouse())) {
    const bool home = manager != nullptr && manager->IsHome() &&
                      UserData::GetSceneIndex() == static_cast<int>(Configs::SCENE_INDEX::MAIN);
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && home) ui->EnableDailyReward(true);
    if (engine::GameObject* close = btnClose_.get()) close->SetActive(false);
  }
  if (isPause_) PauseGame(false);
  Utils::Vibrate();
  if (isFade) {
    OnFadeOut({});
  } else {
    OnHide({});
  }
}

void Popup::OnHide(std::function<void()> callBack) {
  isAllowClick_ = false;
  KillTweens();
  // One sequence holds the scale and the fade, so the completion runs once, after both.
  engine::SequenceRef sequence = engine::tween::Sequence(*this);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    sequence.Join(
        engine::tween::Scale(panel->transform(), 0.0f, HIDE_SECONDS).SetEase(engine::Ease::InBack));
  }
  if (engine::ui::Image* backdrop = mask_.get()) {
    sequence.Join(engine::tween::Fade(*backdrop, 0.0f, HIDE_SECONDS));
  }
  engine::Handle<Popup> self(this);
  sequence.SetUpdate(true).OnComplete([self, callBack = std::move(callBack)] {
    // isPause_ is passed on because OnHide can be called without OnClickHide, and then the resume
    // may still be due.
    if (Popup* popup = self.get()) popup->FinishClose(popup->isPause_, callBack);
  });
}

void Popup::OnFadeOut(std::function<void()> callBack) {
  isAllowClick_ = false;
  KillTweens();
  engine::SequenceRef sequence = engine::tween::Sequence(*this);
  if (engine::ui::CanvasGroup* panel = panel_.get()) {
    sequence.Join(engine::tween::Scale(panel->transform(), FADE_SCALE, HIDE_SECONDS)
                      .SetEase(engine::Ease::OutSine));
    sequence.Join(engine::tween::Fade(*panel, 0.0f, HIDE_SECONDS));
  }
  if (engine::ui::Image* backdrop = mask_.get()) {
    sequence.Join(engine::tween::Fade(*backdrop, 0.0f, HIDE_SECONDS));
  }
  engine::Handle<Popup> self(this);
  sequence.SetUpdate(true).OnComplete([self, callBack = std::move(callBack)] {
    // The pause was already lifted when the player asked to close.
    if (Popup* popup = self.get()) popup->FinishClose(false, callBack);
  });
}

// The gate opens and the object goes inactive before callBack runs, so a callback can show this
// same view again without being refused.
void Popup::FinishClose(bool resume, const std::function<void()>& callBack) {
  isAllowClick_ = true;
  gameObject().SetActive(false);
  if (resume) PauseGame(false);
  if (callBack) callBack();
}

}  // namespace game
