// The built-in binders: world sprites first, then interface canvas groups,
// then interface graphics (images, labels).

#include "engine/animation/PropertyBinders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Reads and writes the alpha of any component T with alpha()/setAlpha(), or
// with a colour's w through color()/setColor().
template <class T>
std::optional<AlphaAccess> BindAlphaOf(GameObject& object) {
  T* found = object.GetComponent<T>();
  if (!found) return std::nullopt;
  const Handle<T> h(found);
  AlphaAccess access;
  access.component = Handle<Component>(h);
  if constexpr (requires(T & t) { t.setAlpha(1.0f); }) {
    access.get = [h] { return h ? h->alpha() : 1.0f; };
    access.set = [h](float a) {
      if (h) h->setAlpha(a);
    };
  } else {
    access.get = [h] { return h ? h->color().w : 1.0f; };
    access.set = [h](float a) {
      if (!h) return;
      glm::vec4 c = h->color();
      c.w = a;
      h->setColor(c);
    };
  }
  return access;
}

template <class T>
std::optional<SpriteAccess> BindSpriteOf(GameObject& object) {
  T* found = object.GetComponent<T>();
  if (!found) return std::nullopt;
  const Handle<T> h(found);
  return SpriteAccess{Handle<Component>(h), [h](const std::shared_ptr<Sprite>& sprite) {
                        if (h) h->setSprite(sprite);
                      }};
}

}  // namespace

PropertyBinders PropertyBinders::Defaults() {
  PropertyBinders binders;
  // Each Add puts its binder in front, so these go in reverse order.
  binders.AddAlphaBinder(BindAlphaOf<ui::Graphic>);
  binders.AddAlphaBinder(BindAlphaOf<ui::CanvasGroup>);
  binders.AddAlphaBinder(BindAlphaOf<SpriteRenderer>);
  binders.AddSpriteBinder(BindSpriteOf<ui::Image>);
  binders.AddSpriteBinder(BindSpriteOf<SpriteRenderer>);
  return binders;
}

}  // namespace engine
