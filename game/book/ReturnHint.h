#pragma once
// Shows how to get back a garment that the hand keeps after the finger has
// lifted (let go neither on the doll nor at its place on the page): its
// place on the page glows and a caption says what to tap. Without it the
// player sees only a hand that will not let go and a grey Next button.
//
//   ReturnHint
//   ├── Glow      a soft ring, fitted round the garment's place and pulsing
//   └── Caption   "Tap the doll, or the glow to put it back" (in the player's language)

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemWearable;

class ReturnHint : public engine::Component {
 public:
  // The glow's share of the place it rings, beyond the garment's own size.
  static constexpr float GLOW_MARGIN = 1.25f;
  static constexpr float PULSE_SECONDS = 0.6f;
  static constexpr float PULSE_LOW_ALPHA = 0.35f;

  // Set by content (the book's prefab), where both start hidden.
  void SetGlow(engine::SpriteRenderer* glow);
  void SetCaption(engine::GameObject* caption);
  engine::GameObject* Caption() const;

  // Every frame: `waiting` is the garment the hand keeps (null: none).
  void Follow(const ItemWearable* waiting);
  bool IsShown() const { return shown_; }
  engine::SpriteRenderer* Glow() const;

 private:
  void Show(bool show);

  engine::Handle<engine::SpriteRenderer> glow_;
  engine::Handle<engine::GameObject> caption_;
  bool shown_ = false;
};

}  // namespace game
