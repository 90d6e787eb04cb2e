/*
 * Builds the interface canvas, the display and the splash curtain, and runs the curtain. OnAwake
 * makes the objects in draw order; BuildHud then connects the buttons and puts the kept flags on
 * screen, so a request made before the display existed still takes effect. Canvas, curtain and
 * display are held through handles and looked up on use. ShowSplash and SetLinks are the later
 * entry points: one covers or uncovers the screen, the other changes which buttons may appear.
 */
#include "game/ui/UIManager.h"

#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/services/ServiceHub.h"
#include "game/services/VM_Data.h"
#include "game/ui/HudView.h"

namespace game {

void UIManager::OnAwake() {
  engine::GameObject& canvasObject = world().CreateObject("UICanvas", &transform());
  engine::ui::Canvas& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas.setSortingOrder(CANVAS_SORTING_ORDER);
  canvasObject.AddComponent<engine::ui::CanvasScaler>().setMatchWidthOrHeight(0.5f);
  canvas_ = &canvas;

  // The display first, so the curtain, made after it, covers it.
  BuildHud(canvasObject);

  engine::GameObject& curtain = world().CreateObject("SplashScreen", &canvasObject.transform());
  engine::ui::RequireRectTransform(curtain).Stretch();
  engine::ui::Image& paper = curtain.AddComponent<engine::ui::Image>();
  paper.setSprite(curtainArt_);
  curtain_ = &curtain.AddComponent<engine::ui::CanvasGroup>();
  curtain_->setAlpha(0.0f);
  curtain.SetActive(false);
}

void UIManager::BuildHud(engine::GameObject& canvasObject) {
  // Without a template hud_ stays empty, yet OnAwake still goes on to build the curtain, so scene
  // changes can be covered.
  if (!hudPrefab_) return;
  engine::GameObject& root = engine::Instantiate(*hudPrefab_, world(), &canvasObject.transform());
  hud_ = root.GetComponent<HudView>();
  if (!hud_) {
    spdlog::error("The heads-up display's template has no HudView on its root");
    return;
  }
  BindButtons();
  ApplyAll();
}

void UIManager::Start() {
  EnableDailyReward(false);
  HudView* hud = hud_.get();
  if (!hud) return;
  if (engine::GameObject* banner = hud->fakeBanner.get()) banner->SetActive(true);
  // The application manager keeps the doll house's badge up to date.
  if (GameManager* manager = GameManager::Instance()) {
    manager->dollHouseBadge().SetDollHouseBadge(hud->dollHouseBadge.get());
  }
}

HudView* UIManager::Hud() const {
  return hud_.get();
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

int UIManager::splashFadeTenths() const {
  return VM_Data::GetIntData(REMOTE_SPLASH_FADE);
}

void UIManager::SetSplashFadeTenths(int tenths) {
  world().store().SetInt(REMOTE_SPLASH_FADE, tenths);
}

void UIManager::ShowSplash(bool isEnable, std::function<void()> callback) {
  // The length is read on each call and divided as a float, so 5 tenths give 0.5 s where integer
  // division would give 0.
  const float seconds = static_cast<float>(splashFadeTenths()) / 10.0f;
  engine::ui::CanvasGroup* group = curtain_.get();
  if (!(seconds > 0.0f) || !group) {
    if (callback) callback();
    return;
  }
  // Ends a fade left over from an earlier call. Otherwise two fades would drive the same alpha,
  // and the IsTweening test below could mistake the old one for a fade started by the callback.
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

// Replaces the whole set, so a link left empty in `links` is gone afterwards. ApplyAll must follow
// because a button's visibility depends on its link; the click handlers need no rebinding, as they
// read links_ when clicked.
void UIManager::SetLinks(HudLinks links) {
  links_ = std::move(links);
  ApplyAll();
}

}  // namespace game
