#pragma once
// The pieces of RegisterUiContentTypes (GameContentTypes.h), one file per
// table so that each stays quick to compile (see SceneContentTypesParts.h).

namespace engine {
class ComponentRegistry;
}

namespace game::ui_types {

// The component on the heads-up display's root that names its pieces.
void RegisterHudView(engine::ComponentRegistry& types);
// The display's widgets: animated buttons and numbers, toasts, the tap ring,
// the goal tag and the designers' level list.
void RegisterWidgets(engine::ComponentRegistry& types);

}  // namespace game::ui_types
