#include "engine/tween/TweenManager.h"

#include <spdlog/spdlog.h>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenManager::TweenManager() = default;

// Tweens go without callbacks: by now their targets are gone or going.
TweenManager::~TweenManager() = default;

void TweenManager::Update(const Time& time) {
  if (busy_ > 0) {
    spdlog::warn("tween: TweenManager::Update called from inside a tween callback; ignored");
    return;
  }
  bool anyGone = false;
  {
    const Busy busy(busy_);
    // Tweens added by callbacks land past `count` and wait for the next
    // update. Elements may move when the list grows, the tweens do not.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
      Tween& t = *tweens_[i];
      if (!t.killed_ && !t.parent_) {
        t.Advance(t.unscaled_ ? time.unscaledDeltaTime : time.deltaTime);
      }
      anyGone = anyGone || t.killed_ || t.parent_;
    }
  }
  if (anyGone) Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->killed_ || t->parent_; });
}

TweenRef TweenManager::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return TweenRef();
  tween->ApplyDefaultEase(defaultEase_);
  TweenRef ref{std::weak_ptr<Tween>(tween)};
  tweens_.push_back(std::move(tween));
  return ref;
}

SequenceRef TweenManager::Add(std::shared_ptr<Sequence> sequence) {
  if (!sequence) return SequenceRef();
  SequenceRef ref(sequence);
  tweens_.push_back(std::move(sequence));
  return ref;
}

template <class Action>
int TweenManager::ForEachOf(const Tracked& target, Action action) {
  const Busy busy(busy_);
  int hits = 0;
  // Only the tweens there now: ones created by callbacks of the action are
  // left alone. Indexing stays valid while callbacks add tweens.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.killed_ || t.parent_ || !t.HasTarget(target)) continue;
    action(t);
    ++hits;
  }
  return hits;
}

int TweenManager::Kill(const Tracked& target, bool complete) {
  return ForEachOf(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const Tracked& target) {
  return ForEachOf(target, [](Tween& t) { t.Complete(); });
}

int TweenManager::Pause(const Tracked& target) {
  return ForEachOf(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const Tracked& target) {
  return ForEachOf(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const Tracked& target) const {
  for (const auto& t : tweens_) {
    if (!t->killed_ && !t->parent_ && t->HasTarget(target) && !t->TargetGone()) return true;
  }
  return false;
}

int TweenManager::KillAll(bool complete) {
  const Busy busy(busy_);
  int hits = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.killed_ || t.parent_) continue;
    t.Kill(complete);
    ++hits;
  }
  return hits;
}

int TweenManager::activeCount() const {
  int n = 0;
  for (const auto& t : tweens_) {
    if (!t->killed_ && !t->parent_) ++n;
  }
  return n;
}

}  // namespace engine
