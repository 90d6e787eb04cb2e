/*
 * Creates popup views on demand and brings them up, with one handle per view as the cache. A
 * request passes its guard, if it has one, gets the view from Open, which finds or builds it under
 * FrontLayer, and lets Present activate, reset and raise it before the view's own show step runs.
 * When Open returns null the request ends there, before the coin text or the view is touched.
 */
#include "game/ui/popups/ViewRouter.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/HudView.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ConnectionView.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/RateView.h"
#include "game/ui/popups/RewardView.h"
#include "game/ui/popups/StoryComplete.h"
#include "game/ui/popups/UnlockView.h"

namespace game {

// A new view's path has to be added here as well, or the start-up check will not cover it.
std::vector<std::string> ViewRouter::TemplatePaths() {
  return {std::string(SETTING_VIEW), std::string(STORY_COMPLETE), std::string(UNLOCK_VIEW),
          std::string(REWARD_VIEW),  std::string(RATE_VIEW),      std::string(CONNECTION_VIEW)};
}

// The accessors only read their handles: the result is null until the view has been opened, and
// asking never creates one.
Popup* ViewRouter::SettingView() const {
  return settingView_.get();
}
StoryComplete* ViewRouter::StoryComplete() const {
  return storyComplete_.get();
}
UnlockView* ViewRouter::UnlockView() const {
  return unlockView_.get();
}
RewardView* ViewRouter::RewardView() const {
  return rewardView_.get();
}
RateView* ViewRouter::RateView() const {
  return rateView_.get();
}
ConnectionView* ViewRouter::ConnectionView() const {
  return connectionView_.get();
}

// Tries the remembered layer, then the display's own, then a named child of the canvas, which it
// creates if needed. The result is null only when there is neither a display layer nor a canvas.
engine::Transform* ViewRouter::FrontLayer() {
  if (engine::GameObject* layer = frontLayer_.get()) return &layer->transform();
  // The display's front layer, where its toasts rise too; a toast shown
  // over a view is made after it, so it shows above it.
  if (const HudView* hud = ui_.Hud()) {
    if (engine::GameObject* front = hud->frontLayer.get()) {
      frontLayer_ = front;
      return &front->transform();
    }
  }
  engine::ui::Canvas* canvas = ui_.canvas();
  if (canvas == nullptr) return nullptr;
  engine::Transform& parent = canvas->transform();
  engine::Transform* layer = parent.Find(FRONT_LAYER);
  if (layer == nullptr) {
    engine::GameObject& object = ui_.world().CreateObject(std::string(FRONT_LAYER), &parent);
    engine::ui::RequireRectTransform(object).Stretch();
    layer = &object.transform();
    // Views go over the interface but under the splash curtain, which
    // covers everything while scenes change.
    if (engine::ui::CanvasGroup* curtain = ui_.curtain()) {
      // Taking the curtain's own index puts the layer in its place, with the curtain after it and
      // so drawn on top.
      layer->SetSiblingIndex(curtain->transform().GetSiblingIndex());
    }
  }
  frontLayer_ = &layer->gameObject();
  return layer;
}

// The template can be defined in this source file because it is private and called only from the
// methods below.
template <class View>
View* ViewRouter::Open(engine::Handle<View>& slot, std::string_view path) {
  if (View* view = slot.get()) return view;
  engine::Resources* resources = ui_.world().resources();
  engine::Transform* layer = FrontLayer();
  if (resources == nullptr || layer == nullptr) return nullptr;
  auto prefab = resources->Load<engine::Prefab>(path);
  if (!prefab) {
    spdlog::error("The view {} cannot be shown: {}", path, prefab.ErrorText());
    return nullptr;
  }
  engine::GameObject& object = resources->Instantiate(*prefab, ui_.world(), layer);
  View* view = object.GetComponent<View>();
  if (view == nullptr) {
    spdlog::error("The view {} has no view component on its root", path);
    // The instance already hangs under the layer, so it is removed. The slot is still unset, and
    // the next request starts afresh.
    ui_.world().Destroy(object);
    return nullptr;
  }
  slot = view;
  return view;
}

void ViewRouter::Present(Popup& view) {
  view.gameObject().SetActive(true);
  view.Reset();
  // Later siblings are drawn over earlier ones, so the view asked for last ends up on top.
  view.transform().SetAsLastSibling();
}

namespace {

void ShowInGameMrec() {
  const GameManager* manager = GameManager::Instance();
  ServiceHub* services = ServiceHub::Instance();
  if (manager == nullptr || services == nullptr) return;
  // The flag is passed on either way, so a false value also reaches the service.
  services->appOpenAds().ShowMrec(manager->isMrecInGame());
}

}  // namespace

void ViewRouter::ShowSettingView() {
  // A settings view that is already active is left as it is, without a second reset.
  if (const Popup* open = settingView_.get(); open && open->gameObject().activeSelf()) return;
  Popup* view = Open(settingView_, SETTING_VIEW);
  if (view == nullptr) return;
  Present(*view);
  view->OnShow();
}

void ViewRouter::ShowStoryComplete() {
  ShowInGameMrec();
  // This must be read before Open fills the handle. Only a newly made view needs the subscription;
  // a reused one still has it.
  const bool isNew = !storyComplete_;
  // Inside this class the plain name means the accessor, so the type needs its namespace.
  game::StoryComplete* view = Open(storyComplete_, STORY_COMPLETE);
  if (view == nullptr) return;
  if (isNew) {
    UIManager* ui = &ui_;
    storyCompleteClosed_ =
        view->OnClosed().Subscribe([ui] { ui->OnStoryCompleteClosed().Invoke(); });
  }
  ui_.EnableTextCoin(true);
  Present(*view);
  view->OnShow();
  if (GameManager* manager = GameManager::Instance()) manager->dollPhotos().AddToListSprite();
}

void ViewRouter::ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                                std::function<void()> callback) {
  game::UnlockView* view = Open(unlockView_, UNLOCK_VIEW);
  if (view == nullptr) return;
  ui_.EnableTextCoin(true);
  Present(*view);
  // SetupUnlock calls OnShow itself, once the picture and callback are in place.
  view->SetupUnlock(std::move(preview), std::move(callback));
}

void ViewRouter::ShowRewardView(int type) {
  // The guard comes before Open, so a refused request does not even create the view.
  if (ui_.IsShowPopup()) return;
  game::RewardView* view = Open(rewardView_, REWARD_VIEW);
  if (view == nullptr) return;
  ui_.EnableTextCoin(true);
  Present(*view);
  view->SetType(type);
}

void ViewRouter::ShowRateView() {
  game::RateView* view = Open(rateView_, RATE_VIEW);
  if (view == nullptr) return;
  Present(*view);
  view->OnShow();
}

void ViewRouter::ShowConnectionView() {
  game::ConnectionView* view = Open(connectionView_, CONNECTION_VIEW);
  if (view == nullptr) return;
  Present(*view);
  view->OnShow();
}

}  // namespace game
