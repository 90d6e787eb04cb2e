/*
 * Connects the two buttons to Answer, which hides the dialog and passes the choice to the callback
 * stored by Open.
 */
#include "game/services/ConsentView.h"

#include "engine/ui/Button.h"

namespace game {

namespace {

void Bind(engine::GameObject* object, engine::Handle<ConsentView> view, bool allowed) {
  engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) return;
  button->onClick()
      .Subscribe([view, allowed] {
        if (ConsentView* target = view.get()) target->Answer(allowed);
      })
      .Detach();
}

}  // namespace

void ConsentView::Awake() {
  const engine::Handle<ConsentView> self(this);
  Bind(btnAllow_.get(), self, true);
  Bind(btnDecline_.get(), self, false);
}

void ConsentView::Open(std::function<void(bool)> onAnswer) {
  onAnswer_ = std::move(onAnswer);
  gameObject().SetActive(true);
  transform().SetAsLastSibling();
}

bool ConsentView::IsOpen() const {
  return gameObject().activeSelf() && static_cast<bool>(onAnswer_);
}

void ConsentView::Answer(bool allowed) {
  // Taking the callback out first makes a second click return early. Hiding before the call
  // matters too: a callback that calls Open again keeps its new callback and a visible dialog.
  std::function<void(bool)> answer = std::exchange(onAnswer_, {});
  if (!answer) return;
  gameObject().SetActive(false);
  answer(allowed);
}

}  // namespace game
