#pragma once
// The coin-price badge on a locked item: a paper tag with a coin and the
// price beside it.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace game {

class PriceTag : public engine::Component {
 public:
  // Shows `value` coins (compact for large prices: "1.5K").
  void SetPrice(int value);
  int price() const { return price_; }

  // The label that shows the price; found below the tag when not set.
  void SetLabel(engine::ui::Text* label);
  engine::ui::Text* label() const;

 private:
  mutable engine::Handle<engine::ui::Text> label_;
  int price_ = 0;
};

}  // namespace game
