// Per-frame cost of waiting timed sequences: N components each run a routine
// that waits (game seconds, a condition, or the next frame) for the whole run.

#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace {

class Waiter : public engine::Component {};

engine::Routine WaitLong() {
  for (;;) co_await engine::WaitForSeconds(1e9);
}

engine::Routine WaitForFlag(const bool& flag) {
  co_await engine::WaitUntil([&] { return flag; });
}

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

enum class Kind { Seconds, Condition, NextFrame };

void RunFrames(benchmark::State& state, Kind kind) {
  engine::Runtime rt;
  const bool never = false;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& waiter = rt.world().CreateObject("waiter").AddComponent<Waiter>();
    switch (kind) {
      case Kind::Seconds:
        waiter.StartCoroutine(WaitLong());
        break;
      case Kind::Condition:
        waiter.StartCoroutine(WaitForFlag(never));
        break;
      case Kind::NextFrame:
        waiter.StartCoroutine(EveryFrame());
        break;
    }
  }
  rt.Tick();
  for (auto _ : state) rt.Tick();
  state.counters["routines"] = static_cast<double>(rt.scheduler().runningCount());
}

void BM_FrameWithRoutinesWaitingSeconds(benchmark::State& state) {
  RunFrames(state, Kind::Seconds);
}
void BM_FrameWithRoutinesWaitingCondition(benchmark::State& state) {
  RunFrames(state, Kind::Condition);
}
void BM_FrameWithRoutinesResumedEveryFrame(benchmark::State& state) {
  RunFrames(state, Kind::NextFrame);
}

// The same frame with idle components and no routines, to separate the
// world's own per-object cost from the scheduler's.
void BM_FrameWithIdleComponentsOnly(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < state.range(0); ++i) rt.world().CreateObject("idle").AddComponent<Waiter>();
  rt.Tick();
  for (auto _ : state) rt.Tick();
}

}  // namespace

BENCHMARK(BM_FrameWithRoutinesWaitingSeconds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithRoutinesWaitingCondition)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithRoutinesResumedEveryFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleComponentsOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
