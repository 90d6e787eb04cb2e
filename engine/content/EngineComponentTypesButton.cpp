/*
 * Registers the button for content: whether it reacts, which graphic it acts on, and how it looks
 * when pressed or disabled.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine::engine_types {

void RegisterButton(ComponentRegistry& types) {
  // The two tints name ColorCodec explicitly; the other fields use the default conversion for
  // their type.
  types.RegisterComponent<ui::Button>("Button")
      .Field("interactable", &ui::Button::interactable, &ui::Button::setInteractable)
      .Field("targetGraphic", &ui::Button::targetGraphic, &ui::Button::setTargetGraphic)
      .Field("pressedScale", &ui::Button::pressedScale, &ui::Button::setPressedScale)
      .Field("pressedTint", &ui::Button::pressedTint, &ui::Button::setPressedTint, ColorCodec{})
      .Field("disabledTint", &ui::Button::disabledTint, &ui::Button::setDisabledTint, ColorCodec{});
}

}  // namespace engine::engine_types
