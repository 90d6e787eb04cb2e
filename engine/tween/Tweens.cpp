#include "engine/tween/Tweens.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {
TweenManager& Manager() {
  return Runtime::Current().tweens();
}
}  // namespace

TweenRef detail::Launch(std::shared_ptr<Tween> tween) {
  return Manager().Add(std::move(tween));
}

SequenceRef Sequence() {
  return Manager().Add(std::make_shared<::engine::Sequence>());
}

SequenceRef Sequence(const Tracked& target) {
  auto sequence = std::make_shared<::engine::Sequence>();
  sequence->SetTarget(target);
  return Manager().Add(std::move(sequence));
}

int Kill(const Tracked& target, bool complete) {
  return Manager().Kill(target, complete);
}

int Complete(const Tracked& target) {
  return Manager().Complete(target);
}

int Pause(const Tracked& target) {
  return Manager().Pause(target);
}

int Play(const Tracked& target) {
  return Manager().Play(target);
}

bool IsTweening(const Tracked& target) {
  return Manager().IsTweening(target);
}

int KillAll(bool complete) {
  return Manager().KillAll(complete);
}

}  // namespace engine::tween
