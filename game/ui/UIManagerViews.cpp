// The interface manager's view operations: each forwards to the view
// router, which makes, keeps and shows the views.

#include <spdlog/spdlog.h>

#include "engine/gfx/Sprite.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/ViewRouter.h"

namespace game {

// The router is made on the first request and kept, so later calls reach the same one and the
// views it holds.
ViewRouter& UIManager::views() {
  if (!views_) views_ = std::make_shared<ViewRouter>(*this);
  return *views_;
}

void UIManager::ShowSettingView() {
  views().ShowSettingView();
}

void UIManager::ShowStoryComplete() {
  views().ShowStoryComplete();
}

void UIManager::ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                               std::function<void()> callback) {
  views().ShowUnlockView(std::move(preview), std::move(callback));
}

void UIManager::ShowRewardView(int type) {
  views().ShowRewardView(type);
}

void UIManager::ShowRateView() {
  views().ShowRateView();
}

void UIManager::ShowConnectionView() {
  // The block is set before the router is asked for the view, so requests to show the daily-reward
  // or collection button are already refused as it opens. It lasts until
  // ConnectionView::OnClickHide clears it.
  isBlockConnection_ = true;
  spdlog::info("The network is not reachable: showing the lost-connection view");
  views().ShowConnectionView();
}

// This getter and those below read views_ directly instead of calling views(), so merely asking
// for a view never creates the router. Before the first request they return null.
Popup* UIManager::SettingView() const {
  return views_ ? views_->SettingView() : nullptr;
}
StoryComplete* UIManager::StoryComplete() const {
  return views_ ? views_->StoryComplete() : nullptr;
}
UnlockView* UIManager::UnlockView() const {
  return views_ ? views_->UnlockView() : nullptr;
}
RewardView* UIManager::RewardView() const {
  return views_ ? views_->RewardView() : nullptr;
}
RateView* UIManager::RateView() const {
  return views_ ? views_->RateView() : nullptr;
}
ConnectionView* UIManager::ConnectionView() const {
  return views_ ? views_->ConnectionView() : nullptr;
}

}  // namespace game
