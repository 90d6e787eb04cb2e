/*
 * Exercises coroutines that belong to a component and are driven by the runtime's frames.
 * StartCoroutine runs a body up to its first wait at once, and later ticks resume it when that
 * wait is over. The bodies append to the fixture's log, so a test can tell how far one has come
 * after a given number of frames. Stopping a routine, or disabling or destroying its owner, must
 * also destroy the coroutine's frame, which a Witness local makes visible in the same log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::Runtime;

class Owner : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  Runtime rt;
  Owner& owner = rt.world().CreateObject("owner").AddComponent<Owner>();
  std::vector<std::string> log;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Tick();
  }
};

// A local whose destructor records that the routine's frame was destroyed.
struct Witness {
  std::vector<std::string>& log;
  ~Witness() { log.push_back("frame destroyed"); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenWaitsGameSeconds) {
  // The log comes in as a parameter because parameters are kept in the coroutine frame, while a
  // lambda's captures stay in the lambda object and must not be used after it is gone.
  auto body = [](std::vector<std::string>& out) -> Routine {
    out.push_back("start");
    co_await engine::WaitForSeconds(0.5);
    out.push_back("after 0.5s");
  };
  owner.StartCoroutine(body(log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  // 29 frames come to 0.483 s, just short of the wait.
  Frames(29);
  EXPECT_EQ(log.size(), 1u);
  Frames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(log.back(), "after 0.5s");
}

TEST_F(RoutineTest, GameTimeWaitsStandStillWhenPausedButRealTimeWaitsRun) {
  auto game = [](std::vector<std::string>& out) -> Routine {
    co_await engine::WaitForSeconds(0.1);
    out.push_back("game");
  };
  auto real = [](std::vector<std::string>& out) -> Routine {
    co_await engine::WaitForSecondsRealtime(0.1);
    out.push_back("real");
  };
  rt.time().timeScale = 0.0f;
  owner.StartCoroutine(game(log));
  owner.StartCoroutine(real(log));
  // 12 frames are 0.2 s of real time, twice the wait, while game time stands still at scale 0.
  Frames(12);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  rt.time().timeScale = 1.0f;
  // 6 frames come to 0.1 s exactly, so 7 are past it whatever the rounding.
  Frames(7);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, ConditionWaitsAndFrameWaits) {
  bool flag = false;
  auto body = [](bool& f, std::vector<std::string>& out) -> Routine {
    co_await engine::WaitUntil([&] { return f; });
    out.push_back("until");
    co_await engine::WaitWhile([&] { return f; });
    out.push_back("while");
    co_await engine::NextFrame();
    out.push_back("next");
    co_await engine::WaitForEndOfFrame();
    out.push_back("end");
  };
  owner.StartCoroutine(body(flag, log));
  Frames(3);
  EXPECT_TRUE(log.empty());
  flag = true;
  // The flag ends the first wait and at the same time holds the second, so a single entry appears.
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"until"}));
  flag = false;
  Frames(1);
  EXPECT_EQ(log.back(), "while");
  Frames(1);
  // The frame wait resumes after Update, the end-of-frame wait later that frame.
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while", "next", "end"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeCaller) {
  auto inner = [](std::vector<std::string>& out) -> Routine {
    out.push_back("inner start");
    co_await engine::NextFrame();
    out.push_back("inner end");
  };
  auto outer = [inner](std::vector<std::string>& out) -> Routine {
    out.push_back("outer start");
    // Awaiting a routine enters it in the same step, without a frame between, and the caller goes
    // on in the very frame in which the inner one ends.
    co_await inner(out);
    out.push_back("outer end");
  };
  owner.StartCoroutine(outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  Frames(1);
  EXPECT_EQ(log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// One way of ending a routine from outside, run as a case of RoutineStopTest; GoogleTest calls
// PrintTo to show the case by name.
struct StopCase {
  const char* name;
  std::function<void(Runtime&, Owner&, engine::RoutineHandle)> stop;
  int ticksAfterStop = 0;  // a destroyed owner still finishes its frame
  friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsAndDestroysTheFrame) {
  auto body = [](std::vector<std::string>& out) -> Routine {
    // The loop has no exit, so this local is destroyed only when the suspended frame itself is.
    Witness w{out};
    for (;;) {
      co_await engine::NextFrame();
      out.push_back("tick");
    }
  };
  auto handle = owner.StartCoroutine(body(log));
  Frames(2);
  ASSERT_EQ(log.size(), 2u);
  GetParam().stop(rt, owner, handle);
  Frames(3);
  // Two ticks were logged before the stop. A destroyed owner adds one, giving three ticks and then
  // the witness's entry; the other ways add none.
  std::vector<std::string> expected(2 + GetParam().ticksAfterStop, "tick");
  expected.push_back("frame destroyed");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(rt.scheduler().runningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStopTest,
    ::testing::Values(StopCase{"ByHandle", [](Runtime&, Owner& o,
                                              engine::RoutineHandle h) { o.StopCoroutine(h); }},
                      StopCase{"StopAll", [](Runtime&, Owner& o,
                                             engine::RoutineHandle) { o.StopAllCoroutines(); }},
                      StopCase{"OwnerDisabled", [](Runtime&, Owner& o,
                                                   engine::RoutineHandle) { o.setEnabled(false); }},
                      StopCase{"ObjectDeactivated",
                               [](Runtime&, Owner& o, engine::RoutineHandle) {
                                 o.gameObject().SetActive(false);
                               }},
                      StopCase{"OwnerDestroyed",
                               [](Runtime& r, Owner& o, engine::RoutineHandle) {
                                 // Destroy is deferred to the end of the next frame, so the
                                 // routine is resumed once more before it goes.
                                 r.world().Destroy(o.gameObject());
                               },
                               1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RoutineTest, RoutineMayStopItself) {
  auto body = [](Owner& o, std::vector<std::string>& out) -> Routine {
    Witness w{out};
    co_await engine::NextFrame();
    // A running coroutine's frame cannot be destroyed under it, so the stop takes effect at the
    // next wait: the line after this still runs, the one after that wait does not.
    o.StopAllCoroutines();
    out.push_back("still running until it yields");
    co_await engine::NextFrame();
    out.push_back("never");
  };
  owner.StartCoroutine(body(owner, log));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"still running until it yields", "frame destroyed"}));
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepIsGoneAndItsHandleStopsNothing) {
  auto body = [](std::vector<std::string>& out) -> Routine {
    out.push_back("ran");
    co_return;
  };
  // Started outside any other routine: it is swept as it ends, and the
  // handle is made from what was known before the sweep.
  const auto handle = owner.StartCoroutine(body(log));
  EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
  // The routine is already gone, so its handle must match nothing and the call must do no harm.
  owner.StopCoroutine(handle);
  Frames(2);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
  owner.setEnabled(false);
  auto body = [](std::vector<std::string>& out) -> Routine {
    out.push_back("ran");
    co_return;
  };
  // A refused start returns an empty handle, and the body does not run even as far as its first
  // wait.
  EXPECT_FALSE(owner.StartCoroutine(body(log)));
  EXPECT_TRUE(log.empty());
}

}  // namespace
