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
// All of these use the tween manager of Runtime::Current().

#include <algorithm>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

namespace detail {
// Hands a new tween to the current runtime's manager.
TweenRef Launch(std::shared_ptr<Tween> tween);

template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
}  // namespace detail

// Tweens the value behind getter/setter to `endValue` over `duration`
// seconds. The value type is what the getter returns.
template <class Getter, class Setter, class T = detail::ValueOf<Getter>>
requires TweenValue<T> && std::invocable<Setter&, const T&> TweenRef
To(const Tracked& target, Getter getter, Setter setter, const std::type_identity_t<T>& endValue,
   float duration) {
  auto tween = std::make_shared<AccessorTweener<T, Getter, Setter>>(
      std::move(getter), std::move(setter), endValue, std::max(duration, 0.0f));
  tween->SetTarget(target);
  return detail::Launch(std::move(tween));
}

// The same without a target, for values that outlive every tween of them
// (only the handle can stop it).
template <class Getter, class Setter, class T = detail::ValueOf<Getter>>
requires TweenValue<T> && std::invocable<Setter&, const T&> TweenRef
To(Getter getter, Setter setter, const std::type_identity_t<T>& endValue, float duration) {
  return detail::Launch(std::make_shared<AccessorTweener<T, Getter, Setter>>(
      std::move(getter), std::move(setter), endValue, std::max(duration, 0.0f)));
}

// An empty sequence to fill with Append, Join, Insert... (see Sequence.h).
SequenceRef Sequence();
// A sequence that Kill(target) matches and that dies with `target`.
SequenceRef Sequence(const Tracked& target);

// The tweens and sequences whose target is `target`; each returns how many.
int Kill(const Tracked& target, bool complete = false);
int Complete(const Tracked& target);
int Pause(const Tracked& target);
int Play(const Tracked& target);
bool IsTweening(const Tracked& target);
int KillAll(bool complete = false);

}  // namespace engine::tween
