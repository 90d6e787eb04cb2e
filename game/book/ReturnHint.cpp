/*
 * Follow turns the garment's silhouette into the glow's visibility, position and size, and Show
 * switches glow and caption and runs the pulse. Follow may be called every frame because Show
 * returns early when nothing has changed.
 */
#include "game/book/ReturnHint.h"

#include <algorithm>
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {
namespace tween = engine::tween;

void ReturnHint::SetGlow(engine::SpriteRenderer* glow) {
  glow_ = engine::Handle<engine::SpriteRenderer>(glow);
}

void ReturnHint::SetCaption(engine::GameObject* caption) {
  caption_ = engine::Handle<engine::GameObject>(caption);
}

engine::GameObject* ReturnHint::Caption() const {
  return caption_.get();
}

engine::SpriteRenderer* ReturnHint::Glow() const {
  return glow_.get();
}

void ReturnHint::Follow(const ItemWearable* waiting) {
  const engine::SpriteRenderer* place = waiting ? waiting->Silhouette() : nullptr;
  // Comes before the early returns, so that a null garment or a missing silhouette hides the hint.
  Show(place != nullptr);
  engine::SpriteRenderer* glow = glow_.get();
  if (place == nullptr || glow == nullptr) return;
  // Just in front of the page, round the place the garment left.
  glow->transform().setPosition(place->transform().position() + glm::vec3(0.0f, 0.0f, -0.05f));
  const engine::Sprite* ring = glow->sprite().get();
  const engine::Sprite* shape = place->sprite().get();
  if (ring == nullptr || shape == nullptr) return;
  const glm::vec2 placeSize = shape->size() * glm::vec2(place->transform().lossyScale());
  // The longer side sets a square: a place of 2 by 3 gives 3.75, and a ring 1.5 wide under an
  // unscaled parent is then scaled by 2.5.
  const float side = std::max(placeSize.x, placeSize.y) * GLOW_MARGIN;
  const glm::vec3 parentScale =
      glow->transform().parent() ? glow->transform().parent()->lossyScale() : glm::vec3(1.0f);
  glow->transform().setLocalScale(
      {side / ring->size().x / parentScale.x, side / ring->size().y / parentScale.y, 1.0f});
}

void ReturnHint::Show(bool show) {
  // Going on each frame would restart the pulse; the glow's own active state is compared too, in
  // case it differs from shown_.
  if (show == shown_ && glow_ && glow_->gameObject().activeSelf() == show) return;
  shown_ = show;
  if (engine::GameObject* caption = caption_.get()) caption->SetActive(show);
  engine::SpriteRenderer* glow = glow_.get();
  if (glow == nullptr) return;
  // The old pulse has to end before the colour is reset, or it would go on writing alpha beside
  // the new one.
  tween::Kill(*glow);
  glow->gameObject().SetActive(show);
  glow->setColor({1.0f, 1.0f, 1.0f, 1.0f});
  if (!show) return;
  tween::To(
      *glow, [glow] { return glow->color().w; },
      [glow](float alpha) {
        glow->setColor({1.0f, 1.0f, 1.0f, alpha});
      },
      PULSE_LOW_ALPHA, PULSE_SECONDS)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
