#pragma once
// Making tweens and sequences, and stopping them by target.
//
//   tween::To(sprite, [&sprite] { return sprite.alpha(); },
//             [&sprite](float a) { sprite.setAlpha(a); }, 0.0f, 0.3f)
//       .SetEase(Ease::InQuad)
//       .OnComplete([&] { ... });
//
// A tween reads its value with the getter when it starts (after its delay)
// and writes it with the setter every frame; float, vec2, vec3 and vec4 values
// can be tweened. The target is what tween::Kill(target) matches, and the
// tween dies with it: once the target is destroyed neither the getter, nor
// the setter, nor any callback is called again. That is what makes it safe
// for the lambdas to capture the target by reference.
//
// Writing a shortcut for another kind of object (see TransformTweens.h for
// the transform ones) takes one function on top of To. Use as target the
// thing the setter writes to, so that the tween cannot outlive it:
//
//   TweenRef Fade(SpriteRenderer& sprite, float alpha, float duration) {
//     return tween::To(
//         sprite, [&sprite] { return sprite.color().w; },
//         [&sprite](float alpha) {
//           glm::vec4 c = sprite.color();
//           c.w = alpha;
//           sprite.setColor(c);
//         },
//         alpha, duration);
//   }
//
// Write only the parts of the value the tween animates (here the alpha), so
// that tweens of other parts (the colour) can run at the same time.
//
// A tween whose target is a scene object or a component goes to the tween
// manager of the target's world; the others name their manager.

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

// What lives in a world, and so can name the manager of its tweens.
template <class T>
concept InWorld = std::derived_from<T, Component> || std::same_as<T, GameObject>;

// The tween manager of the target's world.
TweenManager& ManagerOf(const GameObject& object);
TweenManager& ManagerOf(const Component& component);

namespace detail {
template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
}  // namespace detail

// Tweens the value behind getter/setter to `endValue` over `duration`
// seconds, in `manager`. The value type is what the getter returns.
template <class Getter, class Setter, class T = detail::ValueOf<Getter>>
requires TweenValue<T> && std::invocable<Setter&, const T&> TweenRef
To(TweenManager& manager, const Tracked& target, Getter getter, Setter setter,
   const std::type_identity_t<T>& endValue, float duration) {
  auto tween = std::make_shared<AccessorTweener<T, Getter, Setter>>(
      std::move(getter), std::move(setter), endValue, std::max(duration, 0.0f));
  tween->SetTarget(target);
  return manager.Add(std::move(tween));
}

// The same in the manager of the target's world.
template <InWorld Target, class Getter, class Setter, class T = detail::ValueOf<Getter>>
requires TweenValue<T> && std::invocable<Setter&, const T&> TweenRef
To(const Target& target, Getter getter, Setter setter, const std::type_identity_t<T>& endValue,
   float duration) {
  return To(ManagerOf(target), target, std::move(getter), std::move(setter), endValue, duration);
}

// The same without a target, for values that outlive every tween of them
// (only the handle can stop it).
template <class Getter, class Setter, class T = detail::ValueOf<Getter>>
requires TweenValue<T> && std::invocable<Setter&, const T&> TweenRef
To(TweenManager& manager, Getter getter, Setter setter, const std::type_identity_t<T>& endValue,
   float duration) {
  return manager.Add(std::make_shared<AccessorTweener<T, Getter, Setter>>(
      std::move(getter), std::move(setter), endValue, std::max(duration, 0.0f)));
}

// An empty sequence to fill with Append, Join, Insert... (see Sequence.h).
SequenceRef Sequence(TweenManager& manager);
// A sequence that Kill(target) matches and that dies with `target`.
SequenceRef Sequence(TweenManager& manager, const Tracked& target);
template <InWorld Target>
SequenceRef Sequence(const Target& target) {
  return Sequence(ManagerOf(target), target);
}

// The tweens and sequences whose target is `target`; each returns how many.
template <InWorld Target>
int Kill(const Target& target, bool complete = false) {
  return ManagerOf(target).Kill(target, complete);
}
template <InWorld Target>
int Complete(const Target& target) {
  return ManagerOf(target).Complete(target);
}
template <InWorld Target>
int Pause(const Target& target) {
  return ManagerOf(target).Pause(target);
}
template <InWorld Target>
int Play(const Target& target) {
  return ManagerOf(target).Play(target);
}
template <InWorld Target>
bool IsTweening(const Target& target) {
  return ManagerOf(target).IsTweening(target);
}

}  // namespace engine::tween
