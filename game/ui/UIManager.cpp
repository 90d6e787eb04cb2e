#include "game/ui/UIManager.h"

#include <spdlog/spdlog.h>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/UserData.h"
#include "game/services/ServiceHub.h"

namespace game {
void UIManager::OnAwake() {
  engine::GameObject& canvasObject = world().CreateObject("UICanvas", &transform());
  engine::ui::Canvas& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.setSortingOrder(CANVAS_SORTING_ORDER);
  canvasObject.AddComponent<engine::ui::CanvasScaler>().setMatchWidthOrHeight(0.5f);
  canvas_ = &canvas;

  engine::GameObject& curtain = world().CreateObject("SplashScreen", &canvasObject.transform());
  engine::ui::RequireRectTransform(curtain).Stretch();
  engine::ui::Image& paper = curtain.AddComponent<engine::ui::Image>();
  paper.setSprite(curtainArt_);
  curtain_ = &curtain.AddComponent<engine::ui::CanvasGroup>();
  curtain_->setAlpha(0.0f);
  curtain.SetActive(false);
}

engine::ui::CanvasGroup* UIManager::curtain() const {
  return curtain_.get();
}

engine::ui::Canvas* UIManager::canvas() const {
  return canvas_.get();
}

bool UIManager::IsCurtainActive() const {
  const engine::ui::CanvasGroup* group = curtain_.get();
  return group && group->gameObject().activeSelf();
}

void UIManager::ShowSplash(bool isEnable, std::function<void()> callback) {
  const float seconds = static_cast<float>(splashFadeTenths_) / 10.0f;
  engine::ui::CanvasGroup* group = curtain_.get();
  if (!(seconds > 0.0f) || !group) {
    if (callback) callback();
    return;
  }
  engine::tween::Kill(*group);
  group->gameObject().SetActive(true);
  group->setAlpha(0.0f);
  if (isEnable) {
    engine::tween::Fade(*group, 1.0f, seconds).OnComplete([callback = std::move(callback)] {
      if (callback) callback();
    });
  } else {
    if (callback) callback();
    // The callback may already have started covering the screen again (a
    // scene change right after another); that curtain must stay.
    if (!engine::tween::IsTweening(*group)) group->gameObject().SetActive(false);
  }
  if (ServiceHub* services = ServiceHub::Instance()) services->mediation().ShowBanner(!isEnable);
}

void UIManager::UpdateCoin() {
  shownCoin_ = UserData::Coin();
  spdlog::debug("Coin display shows {}", shownCoin_);
}

}  // namespace game

namespace game {

// --- Heads-up display ---------------------------------------------------------------

void UIManager::EnableSetting(bool isEnable) {
  if (isSettingEnabled_ == isEnable) return;
  isSettingEnabled_ = isEnable;
  spdlog::debug("Settings button {}", isEnable ? "shown" : "hidden");
}

void UIManager::EnableTextCoin(bool isEnable) {
  if (isTextCoinEnabled_ == isEnable) return;
  isTextCoinEnabled_ = isEnable;
  spdlog::debug("Coin counter {}", isEnable ? "shown" : "hidden");
}

void UIManager::SetDataTag(std::shared_ptr<engine::Sprite> icon, std::string text) {
  tagIcon_ = std::move(icon);
  tagText_ = std::move(text);
  isTagShown_ = true;
  spdlog::info("Goal tag shows \"{}\"{}", tagText_, tagIcon_ ? " with its icon" : "");
}

void UIManager::SetActiveTag(bool isActive) {
  if (isTagShown_ == isActive) return;
  isTagShown_ = isActive;
  spdlog::info("Goal tag {}", isActive ? "shown" : "hidden");
}

}  // namespace game
