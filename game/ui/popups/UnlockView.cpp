/*
 * Holds one pending unlock between SetupUnlock, which stores it and shows the view, and the
 * rewarded callback, which takes it out, runs it and hides the view. Without a pending unlock the
 * button does nothing.
 */
#include "game/ui/popups/UnlockView.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/BindButton.h"
#include "game/ui/popups/RewardedAd.h"

namespace game {

void UnlockView::Awake() {
  Popup::Awake();
  BindButton(btnReward_.get(), this, [](UnlockView& view) { view.OnClickReward(); });
}

void UnlockView::SetupUnlock(std::shared_ptr<engine::Sprite> preview,
                             std::function<void()> callback) {
  if (engine::ui::Image* image = preview_.get()) {
    image->setSprite(std::move(preview));
    image->SetNativeSize();
    const float height = image->rectTransform().size().y;
    // A picture 400 units tall gets 200 / 400 × 0.85 = 0.425 and is drawn 170 tall. A height of 0
    // keeps scale 1 and avoids the division.
    const float scale = height > 0.0f ? MAX_HEIGHT / height * PREVIEW_FILL : 1.0f;
    image->transform().setLocalScale({scale, scale, 1.0f});
  }
  callback_ = std::move(callback);
  OnShow();
}

void UnlockView::OnClickReward() {
  if (!callback_ || !IsAllowClick()) return;
  engine::Handle<UnlockView> self(this);
  ShowRewardedAd(REWARDED_PLACEMENT, [self] {
    UnlockView* view = self.get();
    if (view == nullptr) return;
    // The callback may open another view; the stored one is gone by then.
    std::function<void()> unlock = std::move(view->callback_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    view->callback_ = {};
    if (unlock) unlock();
    view->OnClickHide(false);
  });
}

}  // namespace game
