#pragma once
// Binds the button on a view's object to one of the view's operations, the
// way a template wires its buttons: the view is held by handle, so a click
// after the view is gone does nothing.

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

template <class View, class Action>
void BindButton(engine::GameObject* object, View* view, Action action) {
  engine::ui::Button* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr || view == nullptr) return;
  engine::Handle<View> self(view);
  // The callback checks its view itself, so it may stay with the button.
  button->onClick()
      .Subscribe([self, action] {
        if (View* target = self.get()) action(*target);
      })
      .Detach();
}

}  // namespace game
