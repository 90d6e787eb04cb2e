// Per-frame cost of running tweens: N tweens are created once (endless yoyo
// loops, so they run for the whole benchmark), then each iteration is one
// frame of the tween manager alone, or one whole runtime frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

namespace tween = engine::tween;

// One frame of 1/60 s, as the runtime passes it.
engine::Time FrameTime() {
  engine::Time time;
  time.Advance(engine::Time::FIXED_FRAME_SECONDS);
  return time;
}

// N objects, each moving back and forth forever.
void StartMoves(engine::Runtime& rt, int count) {
  rt.tweens().Reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = rt.world().CreateObject("mover").transform();
    tween::Move(t, {static_cast<float>(i % 100), 5.0f, 0.0f}, 1.0f + static_cast<float>(i % 7))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void Report(benchmark::State& state, engine::Runtime& rt) {
  state.counters["tweens"] = static_cast<double>(rt.tweens().activeCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TweenManagerUpdate_TransformMoves(benchmark::State& state) {
  engine::Runtime rt;
  StartMoves(rt, static_cast<int>(state.range(0)));
  const engine::Time time = FrameTime();
  rt.tweens().Update(time);  // every tween has started and read its start
  for (auto _ : state) rt.tweens().Update(time);
  Report(state, rt);
}

void BM_TweenManagerUpdate_FloatValues(benchmark::State& state) {
  engine::Runtime rt;
  const auto count = static_cast<int>(state.range(0));
  engine::GameObject& owner = rt.world().CreateObject("owner");
  std::vector<float> values(static_cast<size_t>(count), 0.0f);
  rt.tweens().Reserve(values.size());
  for (float& v : values) {
    tween::To(
        owner, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  const engine::Time time = FrameTime();
  rt.tweens().Update(time);
  for (auto _ : state) {
    rt.tweens().Update(time);
    benchmark::DoNotOptimize(values.data());
  }
  Report(state, rt);
}

void BM_TweenManagerUpdate_Sequences(benchmark::State& state) {
  engine::Runtime rt;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Transform& t = rt.world().CreateObject("dancer").transform();
    tween::Sequence(rt.tweens())
        .Append(tween::MoveY(t, 1.0f, 0.5f))
        .Join(tween::Scale(t, 1.2f, 0.5f))
        .AppendCallback([] {})
        .Append(tween::MoveY(t, 0.0f, 0.5f))
        .SetLoops(-1);
  }
  const engine::Time time = FrameTime();
  rt.tweens().Update(time);
  for (auto _ : state) rt.tweens().Update(time);
  Report(state, rt);
}

// The whole frame (world update, tweens, destroy queue) with N moves, and
// the same frame with the objects but no tweens, to tell the costs apart.
void BM_RuntimeTick_TransformMoves(benchmark::State& state) {
  engine::Runtime rt;
  StartMoves(rt, static_cast<int>(state.range(0)));
  rt.Tick();
  for (auto _ : state) rt.Tick();
  Report(state, rt);
}

void BM_RuntimeTick_ObjectsWithoutTweens(benchmark::State& state) {
  engine::Runtime rt;
  for (int64_t i = 0; i < state.range(0); ++i) rt.world().CreateObject("idle");
  rt.Tick();
  for (auto _ : state) rt.Tick();
  Report(state, rt);
}

BENCHMARK(BM_TweenManagerUpdate_TransformMoves)->Arg(1000)->Arg(10000);
BENCHMARK(BM_TweenManagerUpdate_FloatValues)->Arg(1000)->Arg(10000);
BENCHMARK(BM_TweenManagerUpdate_Sequences)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RuntimeTick_TransformMoves)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RuntimeTick_ObjectsWithoutTweens)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
