/*
 * Shows a price as formatted text in a label that is searched for when first needed.
 */
#include "game/core/PriceTag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"

namespace game {

void PriceTag::SetPrice(int value) {
  price_ = value;
  // Without a label the price is still kept.
  if (engine::ui::Text* text = label()) text->setText(Utils::FormatNumber(value));
}

void PriceTag::SetLabel(engine::ui::Text* label) {
  label_ = label;
}

engine::ui::Text* PriceTag::label() const {
  if (!label_) label_ = gameObject().GetComponentInChildren<engine::ui::Text>(true);
  return label_.get();
}

}  // namespace game
