#pragma once
// Runs the timed sequences of all components, once per frame after Update
// (and once more after drawing for routines waiting for the end of the frame).

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/sequence/Routine.h"

namespace engine {

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts `routine` for `owner` and runs it up to its first wait.
  RoutineHandle Start(const Tracked& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Tracked& owner);
  bool IsRunning(RoutineHandle handle) const;

  void ResumeFramePhase();       // after Update
  void ResumeEndOfFramePhase();  // after drawing

  size_t runningCount() const;

 private:
  struct Entry {
    uint64_t id;
    std::weak_ptr<LifeToken> owner;
    const Tracked* ownerAddress;
    Routine routine;
    bool stopped = false;
  };
  enum class Phase { Frame, EndOfFrame };

  void Resume(Entry& entry, Phase phase);
  bool Ready(Routine::promise_type& p, Phase phase);
  void Arm(Routine::promise_type& p);
  void Sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace engine
