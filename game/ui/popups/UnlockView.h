#pragma once
// The view that offers a rewarded advertisement for an item the player
// cannot pay for: the item's picture, always drawn 170 units tall, and a
// button that asks for the advertisement. Only a watched advertisement runs
// the unlock and closes the view; otherwise the view stays open and nothing
// is unlocked.

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/Popup.h"

namespace game {

class UnlockView : public Popup {
 public:
  // The preview is scaled so that its height becomes MAX_HEIGHT × 0.85.
  static constexpr float MAX_HEIGHT = 200.0f;
  static constexpr float PREVIEW_FILL = 0.85f;
  static constexpr std::string_view REWARDED_PLACEMENT = "unlock_view";

  engine::ui::Image* preview() const { return preview_.get(); }
  void SetPreview(engine::ui::Image* image) { preview_ = image; }
  engine::GameObject* btnReward() const { return btnReward_.get(); }
  void SetBtnReward(engine::GameObject* button) { btnReward_ = button; }

  // Shows `preview` at its own size scaled to the preview height, keeps
  // `callback` and pops the view in.
  void SetupUnlock(std::shared_ptr<engine::Sprite> preview, std::function<void()> callback);
  // The advertisement button.
  void OnClickReward();
  bool HasCallback() const { return static_cast<bool>(callback_); }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::ui::Image> preview_;
  engine::Handle<engine::GameObject> btnReward_;
  std::function<void()> callback_;
};

}  // namespace game
