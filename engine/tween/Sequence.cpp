/*
 * Plays child tweens and callbacks along one timeline, kept sorted by start time. Edits pass
 * CanEdit or CanAdd first, then place an entry and stretch the loop duration to hold it. In
 * playback, Render turns loop and progress into a time, and MoveTo carries the playhead there,
 * stopping at each callback it crosses so PlaceChildren can bring the children to that moment
 * first. Children and callbacks can run outside code, so each step compares version() with the
 * value taken beforehand and stops at once if it changed.
 */
#include "engine/tween/Sequence.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

Sequence::Sequence() {
  // With a linear ease the playhead moves evenly and children keep their own pace; another ease
  // warps the whole timeline.
  SetEase(Ease::Linear);
}

bool Sequence::CanEdit() const {
  if (HasStarted() || !IsActive() || IsInSequence()) {
    spdlog::warn("tween: a sequence can only be changed before it starts or is nested");
    return false;
  }
  return true;
}

bool Sequence::CanAdd(const Tween* tween) const {
  if (!CanEdit()) return false;
  if (!tween) {
    spdlog::warn("tween: cannot add a tween that is gone to a sequence");
    return false;
  }
  if (tween->HasStarted() || !tween->IsActive() || tween->IsInSequence()) {
    spdlog::warn("tween: only tweens that have not started and belong to no sequence can be added");
    return false;
  }
  for (const Tween* s = this; s; s = s->parent_) {
    if (s == tween) {
      spdlog::warn("tween: a sequence cannot contain itself");
      return false;
    }
  }
  return true;
}

bool Sequence::AddChild(double at, std::shared_ptr<Tween> tween, bool first) {
  if (!CanAdd(tween.get())) return false;
  // An endless child would have no finite span, so it plays once. This has to precede the span,
  // which reads the total duration.
  if (tween->loops_ == ENDLESS) tween->loops_ = 1;
  at = std::max(at, 0.0);
  Child child;
  child.at = at;
  child.span = tween->Delay() + tween->Duration(true);
  tween->parent_ = this;
  child.tween = std::move(tween);
  // After everything starting at the same time (or before, for Prepend).
  const auto place = first ? children_.begin()
                           : std::upper_bound(children_.begin(), children_.end(), at,
                                              [](double t, const Child& c) { return t < c.at; });
  // The length only grows here: a child at 1 with span 2 leaves a length of 5 unchanged.
  SetLoopDuration(std::max(length(), child.at + child.span));
  lastAddedAt_ = at;
  children_.insert(place, std::move(child));
  return true;
}

bool Sequence::Append(std::shared_ptr<Tween> tween) {
  // Uses the whole length, so trailing intervals and late callbacks also delay the new child.
  return AddChild(length(), std::move(tween), false);
}

bool Sequence::Join(std::shared_ptr<Tween> tween) {
  return AddChild(lastAddedAt_, std::move(tween), false);
}

bool Sequence::Insert(double atSeconds, std::shared_ptr<Tween> tween) {
  return AddChild(atSeconds, std::move(tween), false);
}

bool Sequence::Prepend(std::shared_ptr<Tween> tween) {
  // Checked before shifting, because a tween refused later by AddChild would leave the timeline
  // already moved.
  if (!CanAdd(tween.get())) return false;
  // An endless tween is counted as one loop, matching what AddChild will make of it, so the gap
  // opened at the front fits exactly.
  const double span =
      tween->Delay() + (tween->loops_ == ENDLESS ? tween->Duration(false) : tween->Duration(true));
  ShiftEverything(span);
  return AddChild(0.0, std::move(tween), true);
}

void Sequence::AppendInterval(double seconds) {
  if (!CanEdit()) return;
  SetLoopDuration(length() + std::max(seconds, 0.0));
}

void Sequence::PrependInterval(double seconds) {
  if (!CanEdit()) return;
  ShiftEverything(std::max(seconds, 0.0));
}

void Sequence::AppendCallback(std::function<void()> callback) {
  InsertCallback(length(), std::move(callback));
}

void Sequence::InsertCallback(double atSeconds, std::function<void()> callback) {
  if (!CanEdit()) return;
  const double at = std::max(atSeconds, 0.0);
  // upper_bound places it after callbacks of the same time, so those fire in the order they were
  // added when playing forwards.
  const auto place = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                                      [](double t, const Callback& c) { return t < c.at; });
  callbacks_.insert(place, Callback{at, 0, std::move(callback)});
  SetLoopDuration(std::max(length(), at));
}

void Sequence::ShiftEverything(double seconds) {
  for (Child& c : children_) c.at += seconds;
  for (Callback& c : callbacks_) c.at += seconds;
  SetLoopDuration(length() + seconds);
  // A following Join still lines up with the same child after the shift.
  lastAddedAt_ += seconds;
}

double Sequence::TimeAt(int64_t loop, double progress) const {
  // An ease that overshoots is held at the ends: 1.1 on a length of 4 stays at 4.
  return std::clamp(EasedProgress(loop, progress) * length(), 0.0, length());
}

void Sequence::Render(int64_t loop, double progress, std::optional<double> entry, bool silent) {
  bool includeStart = false;
  if (entry) {
    // A new pass number makes callbacks fired in the previous pass eligible again.
    ++pass_;
    const double start = TimeAt(loop, *entry);
    if (start != time_) {
      // The pass begins somewhere else (a loop starting over): jump there,
      // firing nothing on the way.
      const uint64_t now = version();
      PlaceChildren(start, true);
      if (version() != now) return;
      time_ = start;
      parked_ = true;
    }
    // Callbacks right at the start of the pass fire in it, unless the
    // previous pass just fired them there (the turn of a Yoyo loop).
    includeStart = parked_;
  }
  MoveTo(TimeAt(loop, progress), includeStart, silent);
}

// Moves the playhead from time_ to the target in either direction. A silent move places the
// children once and fires no callbacks.
void Sequence::MoveTo(double time, bool includeStart, bool silent) {
  const uint64_t now = version();
  const double from = time_;
  // The start is excluded and the target included, so adjoining moves do not fire twice: going 1
  // to 3 fires a callback at 3, and 3 to 5 leaves it out. includeStart lifts the exclusion.
  const auto crossed = [&](const Callback& c) {
    if (c.firedInPass == pass_) return false;
    if (c.at == from) return includeStart;
    return time >= from ? (c.at > from && c.at <= time) : (c.at < from && c.at >= time);
  };
  const auto fire = [&](Callback& c) {
    PlaceChildren(c.at, false);
    if (version() != now) return false;
    // Time and pass are recorded before the callback runs, so code inside it finds the playhead
    // already there and the callback marked as fired.
    time_ = c.at;
    c.firedInPass = pass_;
    Fire(c.callback);
    return version() == now;
  };
  if (!silent && time >= from) {
    for (Callback& c : callbacks_) {
      // The sort order allows stopping at the first callback past the target.
      if (c.at > time) break;
      if (crossed(c) && !fire(c)) return;
    }
  } else if (!silent) {
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
      if (it->at < time) break;
      if (crossed(*it) && !fire(*it)) return;
    }
  }
  PlaceChildren(time, silent);
  if (version() != now) return;
  time_ = time;
  // After a silent move, a callback at the landing time has not fired; the next pass may include
  // it if it starts here.
  parked_ = silent;
}

void Sequence::PlaceChildren(double time, bool silent) {
  const uint64_t now = version();
  const auto place = [&](Child& c) {
    const double local = time - c.at;
    // Times before the child collapse to BEFORE and times past its end to its span, so an
    // unchanged child is skipped. With at 1 and span 2, times 4 and 5 both give 2, and the second
    // does nothing.
    const double shownAt = local < 0.0 ? BEFORE : std::min(local, c.span);
    if (shownAt == c.shownAt) return true;
    // A jump never starts a tween, so one not started yet keeps waiting for
    // the playhead to really reach it.
    if (silent && !c.tween->HasStarted()) return true;
    // Stored before the call, since the child may run code that re-enters the sequence.
    c.shownAt = shownAt;
    c.tween->PlaceInSequence(local, silent);
    return version() == now;
  };
  // Forwards, later children are placed last and win; backwards, the earlier
  // ones do, so that rewinding shows what playing forwards showed.
  if (time >= time_) {
    for (Child& c : children_) {
      if (!place(c)) return;
    }
  } else {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      if (!place(*it)) return;
    }
  }
}

// Passes the end on to the children in list order: abandoned when silent, otherwise killed with
// false.
void Sequence::OnKilled(bool silently) {
  for (Child& c : children_) {
    if (silently) {
      c.tween->Abandon();
    } else {
      c.tween->Kill(false);
    }
  }
}

}  // namespace engine
