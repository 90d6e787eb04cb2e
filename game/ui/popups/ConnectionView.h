#pragma once
// The lost-connection view. While it is up the interface manager blocks the
// daily-reward and collection views and keeps reporting a popup as shown,
// even when another view closes behind it. Retry closes it once the device
// is online again; still offline, a toast says so and the view stays.

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "game/ui/popups/Popup.h"

namespace game {

class ConnectionView : public Popup {
 public:
  engine::GameObject* btnRetry() const { return btnRetry_.get(); }
  void SetBtnRetry(engine::GameObject* button) { btnRetry_ = button; }

  // The base show, then the daily-reward button hides.
  void OnShow() override;
  // Lifts the block first, then the base close; the collection button
  // shows again.
  void OnClickHide(bool isFade) override;
  // The retry button.
  void OnClickRetry();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::GameObject> btnRetry_;
};

}  // namespace game
