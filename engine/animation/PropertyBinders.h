#pragma once
// How an animator's alpha and sprite-swap tracks reach the components of the
// objects they target. A binder looks at an object and, when it has
// something the binder understands (a sprite renderer, a canvas group, an
// interface image, or a game-specific component), returns the way to read
// and write it; the first binder that answers wins. Binders added by game
// code are tried before the built-in ones.
//
// Sprite keys loaded from data carry only a sprite name; the sprite resolver
// turns names into sprites (the content pipeline installs one).

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;

// The component that shows the value, so that a cached binding is dropped
// when that component goes away, and how to read and write the value.
struct AlphaAccess {
  Handle<Component> component;
  std::function<float()> get;
  std::function<void(float)> set;
};
struct SpriteAccess {
  Handle<Component> component;
  std::function<void(const std::shared_ptr<Sprite>&)> set;
};
// Binders answer nothing when the object has nothing they drive.
using AlphaBinder = std::function<std::optional<AlphaAccess>(GameObject&)>;
using SpriteBinder = std::function<std::optional<SpriteAccess>(GameObject&)>;

using SpriteResolver = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

class PropertyBinders {
 public:
  // Sprite renderers, then canvas groups, then interface images.
  static PropertyBinders Defaults();

  void AddAlphaBinder(AlphaBinder binder);
  void AddSpriteBinder(SpriteBinder binder);
  void setSpriteResolver(SpriteResolver resolver) { resolver_ = std::move(resolver); }

  std::optional<AlphaAccess> BindAlpha(GameObject& object) const;
  std::optional<SpriteAccess> BindSprite(GameObject& object) const;
  // The key's sprite, or the resolver's answer for its name (null if none).
  std::shared_ptr<Sprite> Resolve(const SpriteRef& ref) const;

 private:
  std::vector<AlphaBinder> alpha_;
  std::vector<SpriteBinder> sprite_;
  SpriteResolver resolver_;
};

}  // namespace engine
