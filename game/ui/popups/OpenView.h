#pragma once
// Opens a popup view that a subsystem of its own brings (the daily reward
// calendar, the collection), the way the view router opens the interface's
// own: made from its template under the front overlay layer the first time,
// found and reused afterwards, then activated, reset and brought to the
// front. Null when there is no interface, no content or no such template
// (logged); a later request tries again.

#include <spdlog/spdlog.h>

#include <string_view>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/ViewRouter.h"

namespace game {

// The view of type View that is already made, shown or not; null if none.
template <class View>
View* FindKeptView(UIManager& ui) {
  return ui.world().FindObjectOfType<View>(/*includeInactive=*/true);
}

template <class View>
View* OpenKeptView(UIManager& ui, std::string_view path) {
  View* view = FindKeptView<View>(ui);
  if (view == nullptr) {
    engine::Resources* resources = ui.world().resources();
    engine::Transform* layer = ui.views().FrontLayer();
    if (resources == nullptr || layer == nullptr) return nullptr;
    auto prefab = resources->Load<engine::Prefab>(path);
    if (!prefab) {
      spdlog::error("The view {} cannot be shown: {}", path, prefab.ErrorText());
      return nullptr;
    }
    engine::GameObject& object = resources->Instantiate(*prefab, ui.world(), layer);
    view = object.GetComponent<View>();
    if (view == nullptr) {
      spdlog::error("The view {} has no view component on its root", path);
      ui.world().Destroy(object);
      return nullptr;
    }
  }
  view->gameObject().SetActive(true);
  view->Reset();
  view->transform().SetAsLastSibling();
  return view;
}

}  // namespace game
