/*
 * Looks up the tween manager through the target's world, and creates empty sequences that the
 * manager owns.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"

namespace engine::tween {

TweenManager& ManagerOf(const GameObject& object) {
  return object.world().tweens();
}

TweenManager& ManagerOf(const Component& component) {
  return component.world().tweens();
}

SequenceRef Sequence(TweenManager& manager) {
  // The full name is needed: plain Sequence means this function here.
  return manager.Add(std::make_shared<::engine::Sequence>());
}

SequenceRef Sequence(TweenManager& manager, const Tracked& target) {
  auto sequence = std::make_shared<::engine::Sequence>();
  sequence->SetTarget(target);
  return manager.Add(std::move(sequence));
}

}  // namespace engine::tween
