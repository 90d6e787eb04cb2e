/*
 * Connects the Button on the same object to UMPManager's consent dialog; without a Button nothing
 * is connected, and the handle makes a click after the component is gone do nothing.
 */
#include "game/services/ConsentButton.h"

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/UMPManager.h"

namespace game {

void ConsentButton::Awake() {
  engine::ui::Button* button = gameObject().GetComponent<engine::ui::Button>();
  if (button == nullptr) return;
  const engine::Handle<ConsentButton> self(this);
  button->onClick()
      .Subscribe([self] {
        if (ConsentButton* target = self.get()) target->OnClick();
      })
      .Detach();
}

void ConsentButton::OnClick() {
  if (UMPManager* consent = UMPManager::Instance()) consent->ShowConsentDialog();
}

}  // namespace game
