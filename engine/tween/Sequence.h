#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween.
//
//   [ move ][ scale  ]                Append, Append
//   [ fade ]                          Join (starts with the move)
//        * callback at 0.3 s          InsertCallback(0.3, ...)
//
// The sequence owns what is added to it: the manager stops updating those
// tweens on their own, their Play/Pause/Restart/Complete are ignored and
// their timing (delay, loops) is fixed when they are added. Endless loops
// inside a sequence play once. Tweens read their start values when the
// sequence's playhead first reaches them, so a tween appended after a move
// starts where the move ended.
//
// Content can be added only before the sequence starts (its first update)
// and before it is itself added to another sequence. Tweens that have
// started, are killed, or already belong to a sequence are refused.
//
// The sequence's ease reshapes its whole timeline (Linear by default); its
// loops replay the timeline, Yoyo plays it backwards every other loop and
// Incremental counts as Restart. Callbacks fire once per pass when the
// playhead crosses their time, in time order, also when one large step
// crosses several of them; when a callback runs, every tween of the sequence
// shows its state at that callback's time. Jumps (a restart, a new loop
// starting over) fire nothing. At the turn of a Yoyo loop the callbacks right
// at the turning point fire once, not once for each of the two passes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  // Each returns false (and logs why) when the tween cannot be added.
  bool Append(std::shared_ptr<Tween> tween);
  // At the start time of the tween added last (Append, Join, Insert or Prepend).
  bool Join(std::shared_ptr<Tween> tween);
  bool Insert(double atSeconds, std::shared_ptr<Tween> tween);
  // At the very start, pushing everything else later by its length.
  bool Prepend(std::shared_ptr<Tween> tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double atSeconds, std::function<void()> callback);

  // The length of one pass of the timeline.
  double length() const { return LoopDuration(); }
  int childCount() const { return static_cast<int>(children_.size()); }

 protected:
  void Prepare() override {}
  void Render(int64_t loop, double progress, std::optional<double> entry, bool silent) override;
  void OnKilled(bool silently) override;

 private:
  struct Child {
    double at = 0.0;
    double span = 0.0;        // its delay plus all its loops
    double shownAt = BEFORE;  // where in the child the playhead was last put
    std::shared_ptr<Tween> tween;
  };
  struct Callback {
    double at = 0.0;
    uint64_t firedInPass = 0;
    std::function<void()> callback;
  };
  static constexpr double BEFORE = -1.0;

  bool CanAdd(const Tween* tween) const;
  bool CanEdit() const;
  bool AddChild(double at, std::shared_ptr<Tween> tween, bool first);
  void ShiftEverything(double seconds);
  double TimeAt(int64_t loop, double progress) const;
  // Moves the timeline's playhead, firing the callbacks crossed on the way.
  void MoveTo(double time, bool includeStart, bool silent);
  // Puts every child where `time` says, in the order that lets the right one
  // win where several animate the same value.
  void PlaceChildren(double time, bool silent);

  std::vector<Child> children_;      // by start time, then in the order added
  std::vector<Callback> callbacks_;  // by time, then in the order added
  double lastAddedAt_ = 0.0;
  double time_ = 0.0;  // the timeline's playhead
  // The playhead got where it is by a jump, so nothing has fired there yet.
  bool parked_ = true;
  uint64_t pass_ = 0;
};

}  // namespace engine
