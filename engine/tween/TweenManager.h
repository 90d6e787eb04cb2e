#pragma once
// Owns and updates every running tween and sequence of a runtime, once per
// frame (after timed sequences, before LateUpdate).
//
// Game code reaches it through the tween:: functions (Tweens.h); the
// manager is for bulk control (by target, all) and the default ease.
//
// Tweens created while the manager updates (from a callback) start with the
// next update. Killing is safe at any time: killed tweens are only marked,
// and dropped from the list after the update loop in one linear pass.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRef.h"

namespace engine {

class Tween;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Advances every tween by this frame's time: deltaTime, or
  // unscaledDeltaTime for tweens set to unscaled updates.
  void Update(const Time& time);

  // Takes a newly made tween into the running set. A tween that named no
  // ease gets the default ease now.
  TweenRef Add(std::shared_ptr<Tween> tween);
  SequenceRef Add(std::shared_ptr<Sequence> sequence);

  // By target: the tweens and sequences whose target is `target` (tweens
  // inside a sequence go with their sequence). Each returns how many it hit.
  int Kill(const Tracked& target, bool complete = false);
  int Complete(const Tracked& target);
  int Pause(const Tracked& target);
  int Play(const Tracked& target);
  bool IsTweening(const Tracked& target) const;
  int KillAll(bool complete = false);

  // Running or waiting tweens and sequences, not counting sequence children.
  int activeCount() const;

  // The ease of tweens that name none (sequences are Linear). OutQuad at first.
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }

  // Makes room for `count` tweens ahead of time.
  void Reserve(size_t count) { tweens_.reserve(count); }

 private:
  // Marks a walk over the list; the list is never swept during one, so the
  // walk's references stay valid whatever its callbacks do.
  struct Busy {
    int& depth;
    explicit Busy(int& d) : depth(d) { ++depth; }
    ~Busy() { --depth; }
  };
  template <class Action>
  int ForEachOf(const Tracked& target, Action action);
  void Sweep();

  std::vector<std::shared_ptr<Tween>> tweens_;
  Ease defaultEase_ = Ease::OutQuad;
  int busy_ = 0;
};

}  // namespace engine
