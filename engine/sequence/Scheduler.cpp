#include "engine/sequence/Scheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {
// Frame times are sums of 1/60 steps; allow for the rounding of those sums so
// that a half-second wait takes exactly 30 frames.
constexpr double TIME_EPSILON = 1e-9;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
}  // namespace

Scheduler::~Scheduler() {
  // Routines die before the clock they read.
  entries_.clear();
}

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  auto entry = std::make_unique<Entry>(
      Entry{nextId_++, owner.lifeToken(), &owner, std::move(routine), false});
  Entry& ref = *entry;
  const auto id = ref.id;
  entries_.push_back(std::move(entry));
  ++resumeDepth_;
  Resume(ref, Phase::Frame);
  --resumeDepth_;
  // A routine that ended in its first step is swept at once: `ref` is gone
  // after the sweep.
  if (ref.routine.done() && resumeDepth_ == 0) Sweep();
  return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& e : entries_) {
    if (e->id == handle.id) e->stopped = true;
  }
  if (resumeDepth_ == 0) Sweep();
}

void Scheduler::StopAll(const Tracked& owner) {
  for (auto& e : entries_) {
    if (e->ownerAddress == &owner) e->stopped = true;
  }
  if (resumeDepth_ == 0) Sweep();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->id == handle.id && !e->stopped && !e->routine.done() && !e->owner.expired();
  });
}

size_t Scheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return !e->stopped && !e->routine.done();
  }));
}

void Scheduler::ResumeFramePhase() {
  ++resumeDepth_;
  const size_t count = entries_.size();  // routines started now wait for the next frame
  for (size_t i = 0; i < count; ++i) Resume(*entries_[i], Phase::Frame);
  --resumeDepth_;
  if (resumeDepth_ == 0) Sweep();
}

void Scheduler::ResumeEndOfFramePhase() {
  ++resumeDepth_;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) Resume(*entries_[i], Phase::EndOfFrame);
  --resumeDepth_;
  if (resumeDepth_ == 0) Sweep();
}

bool Scheduler::Ready(Routine::promise_type& p, Phase phase) {
  const bool endOfFrame = phase == Phase::EndOfFrame;
  return std::visit(
      Overloaded{
          [&](const wait::Ready&) { return !endOfFrame; },
          [&](const wait::GameSeconds& w) {
            return !endOfFrame && time_.time + TIME_EPSILON >= w.until;
          },
          [&](const wait::RealSeconds& w) {
            return !endOfFrame && time_.unscaledTime + TIME_EPSILON >= w.until;
          },
          [&](const wait::Until& w) { return !endOfFrame && (!w.condition || w.condition()); },
          [&](const wait::While& w) { return !endOfFrame && (!w.condition || !w.condition()); },
          [&](const wait::NextFrame& w) { return !endOfFrame && time_.frameCount > w.afterFrame; },
          [&](const wait::EndOfFrame&) { return endOfFrame; },
      },
      p.waitingFor);
}

// Turns a freshly requested wait into an absolute deadline.
void Scheduler::Arm(Routine::promise_type& p) {
  std::visit(Overloaded{
                 [&](wait::GameSeconds& w) { w.until = time_.time + w.duration; },
                 [&](wait::RealSeconds& w) { w.until = time_.unscaledTime + w.duration; },
                 [&](wait::NextFrame& w) { w.afterFrame = time_.frameCount; },
                 [](auto&) {},
             },
             p.waitingFor);
}

void Scheduler::Resume(Entry& entry, Phase phase) {
  for (;;) {
    if (entry.stopped) return;
    if (entry.owner.expired()) {
      entry.stopped = true;
      return;
    }
    // Walk down to the innermost nested routine: that is the one waiting.
    Routine::Handle parent;
    Routine::Handle leaf = entry.routine.handle();
    while (leaf.promise().child) {
      parent = leaf;
      leaf = leaf.promise().child;
    }
    if (leaf.done()) {
      if (!parent) return;  // the whole routine has finished
      // A nested routine finished: its caller continues at once.
      parent.promise().child = {};
      parent.promise().waitingFor = wait::Ready{};
      leaf = parent;
    } else if (!Ready(leaf.promise(), phase)) {
      return;
    }
    leaf.promise().waitingFor = wait::Ready{};
    leaf.resume();
    if (auto error = leaf.promise().error) {
      leaf.promise().error = nullptr;
      entry.stopped = true;
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        spdlog::error("A timed sequence failed and was stopped: {}", e.what());
      } catch (...) {
        spdlog::error("A timed sequence failed and was stopped");
      }
      return;
    }
    if (leaf.done()) continue;           // finished: maybe a caller waits for it
    if (leaf.promise().child) continue;  // started a nested routine: run it now
    Arm(leaf.promise());
    return;
  }
}

void Scheduler::Sweep() {
  std::erase_if(entries_, [](const auto& e) {
    return e->stopped || e->routine.done() || e->owner.expired();
  });
}

}  // namespace engine
