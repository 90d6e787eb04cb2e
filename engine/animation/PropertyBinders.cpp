/*
 * Keeps two ordered lists of binder functions and asks them front to back, taking the first
 * non-empty answer; sprite references are resolved apart from them, by pointer or by name.
 */
#include "engine/animation/PropertyBinders.h"

namespace engine {

void PropertyBinders::AddAlphaBinder(AlphaBinder binder) {
  // An empty std::function is dropped here, because calling one in the bind loops would throw.
  if (binder) alpha_.insert(alpha_.begin(), std::move(binder));
}

void PropertyBinders::AddSpriteBinder(SpriteBinder binder) {
  if (binder) sprite_.insert(sprite_.begin(), std::move(binder));
}

std::optional<AlphaAccess> PropertyBinders::BindAlpha(GameObject& object) const {
  for (const AlphaBinder& binder : alpha_) {
    if (auto access = binder(object)) return access;
  }
  return std::nullopt;
}

std::optional<SpriteAccess> PropertyBinders::BindSprite(GameObject& object) const {
  for (const SpriteBinder& binder : sprite_) {
    if (auto access = binder(object)) return access;
  }
  return std::nullopt;
}

std::shared_ptr<Sprite> PropertyBinders::Resolve(const SpriteRef& ref) const {
  if (ref.sprite) return ref.sprite;
  if (resolver_ && !ref.name.empty()) return resolver_(ref.name);
  return nullptr;
}

}  // namespace engine
