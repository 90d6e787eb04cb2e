// Value tweens: landing, timing, loops, options, callbacks, killing.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/AnimationCurve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenRef;
using tween_test::TweenFixture;
namespace tween = engine::tween;

using TweenTest = TweenFixture;

// A float the test owns, tweened through To with `owner` as target.
struct Dial {
  // The getter and setter handed to To capture this, so a Dial has to stay at the same address for
  // as long as its tween may still update.
  float value = 0.0f;
  TweenRef To(const engine::GameObject& owner, float end, float duration) {
    return tween::To(
        owner, [this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

// --- Landing and timing ------------------------------------------------------

class TweenMoveLanding : public TweenFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TweenMoveLanding, EndsExactlyOnTheEndValueAfterItsDurationWhateverTheEase) {
  const glm::vec3 start(1.0f, 2.0f, 3.0f);
  const glm::vec3 end(4.1f, -2.7f, 0.3f);
  t.setPosition(start);
  TweenRef move =
      tween::Move(t, end, 1.0f).SetEase(static_cast<Ease>(GetParam())).OnComplete(Note("complete"));
  Frames(59);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(move.IsActive());
  Frames(1);
  EXPECT_EQ(t.position(), end);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(move.IsActive());  // finished tweens are killed by default
}

// Range leaves out its upper bound, so the parameters are the Ease values from 0 to EASE_COUNT -
// 1. GoogleTest needs each generated name to be unique and free of spaces, which EaseName has to
// keep to when an ease is added.
INSTANTIATE_TEST_SUITE_P(Eases, TweenMoveLanding, ::testing::Range(0, engine::EASE_COUNT),
                         [](const auto& p) {
                           return std::string(engine::EaseName(static_cast<Ease>(p.param)));
                         });

// Creating the tween writes nothing and calls nothing, even with no time to wait; the first tick
// does it all. Within that tick the step callback comes before the update callback, and the kill
// comes last.
TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdateWithAllCallbacks) {
  Dial dial;
  dial.To(object, 5.0f, 0.0f)
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  EXPECT_EQ(dial.value, 0.0f);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(dial.value, 5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "update", "complete", "kill"}));
}

// Each loop of 0.1 s takes 6 frames, so both are over by about frame 12 and the 20 frames leave
// some to spare.
TEST_F(TweenTest, CallbacksRunInOrderAndOnStepCompleteSeesTheLoopEnd) {
  Dial dial;
  std::vector<float> atStepEnds;
  dial.To(object, 10.0f, 0.1f)
      .SetLoops(2, LoopType::Restart)
      .OnStart(Note("start"))
      .OnStepComplete([&] {
        log.push_back("step");
        // Reading 10 here both times means the loop's end value is written before the callback
        // runs, although a Restart loop goes back to 0 right after it.
        atStepEnds.push_back(dial.value);
      })
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(20);
  // Stops the test on a short log, because front() and end() - 3 below would otherwise reach
  // outside the vector.
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log.front(), "start");
  EXPECT_EQ(Count("step"), 2);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"step", "complete", "kill"}));
  EXPECT_EQ(atStepEnds, (std::vector<float>{10.0f, 10.0f}));
}

// The start value is read when the delay ends, not when Move is called. The object is put at x = 4
// during the wait, so half of the linear move gives 4 + (10 - 4) * 0.5 = 7, where a start read at
// creation would give 5.
TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenReallyStarts) {
  t.setPosition({0, 0, 0});
  tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Frames(10);
  t.setPosition({4, 0, 0});  // something else moves the object meanwhile
  Frames(19);                // 29 frames: still waiting
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.position(), glm::vec3(4, 0, 0));
  Frames(1);  // the 30th frame ends the half-second delay
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Frames(30);  // half of the move, from where the object was when it started
  EXPECT_NEAR(t.position().x, 7.0f, 1e-3f);
  Frames(30);
  EXPECT_EQ(t.position(), glm::vec3(10, 0, 0));
}

// --- Relative and From -------------------------------------------------------

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  // The first tween goes from (1, 1, 0) to (3, 1, 0) in half a second. The delayed one then takes
  // y = 1 as its start and ends at 1 - 3 = -2.
  t.setPosition({1, 1, 0});
  tween::Move(t, {2, 0, 0}, 0.5f).SetRelative();
  tween::LocalMoveY(t, -3.0f, 0.5f).SetRelative().SetDelay(0.5f);
  Seconds(1.0);
  EXPECT_EQ(t.position(), glm::vec3(3, -2, 0));
}

// From swaps the ends: the given value becomes the start and the current position the goal. The
// jump is written inside the call, so the object never shows a frame at its old place.
TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBackToTheCurrentValue) {
  t.setPosition({1, 2, 3});
  tween::Move(t, {9, 0, 0}, 0.5f).From();
  EXPECT_EQ(t.position(), glm::vec3(9, 0, 0));  // before any frame
  Seconds(0.25);
  EXPECT_NE(t.position(), glm::vec3(9, 0, 0));
  Seconds(0.25);
  EXPECT_EQ(t.position(), glm::vec3(1, 2, 3));
}

// The offset is added to the current position, so both objects jump to (1, 0, 0) + (0, 5, 0) and
// return. In the first chain From has already jumped before SetRelative is called, so SetRelative
// has to correct the start that was written.
TEST_F(TweenTest, RelativeFromWorksWhicheverOptionComesFirst) {
  engine::GameObject& other = rt.world().CreateObject("other");
  t.setPosition({1, 0, 0});
  other.transform().setPosition({1, 0, 0});
  tween::Move(t, {0, 5, 0}, 0.5f).From().SetRelative();
  tween::Move(other.transform(), {0, 5, 0}, 0.5f).SetRelative().From();
  EXPECT_EQ(t.position(), glm::vec3(1, 5, 0));
  EXPECT_EQ(other.transform().position(), glm::vec3(1, 5, 0));
  Seconds(0.5);
  EXPECT_EQ(t.position(), glm::vec3(1, 0, 0));
  EXPECT_EQ(other.transform().position(), glm::vec3(1, 0, 0));
}

// --- Loops -------------------------------------------------------------------

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  double seconds;  // played so far, in whole frames
  // Value the dial must hold after `seconds`.
  float expected;  // 0 -> 10 over 0.5 s per loop, Linear
  bool exact;      // the end of the last loop lands exactly
  // GoogleTest finds this friend by argument-dependent lookup and prints the case name in failures
  // instead of the raw bytes of the struct.
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

// A case that plays to its end is compared exactly, and must have taken one step per loop and been
// killed. A case stopped midway gets a tolerance, and its step count is the number of whole loops
// played: 0.6 / 0.5 truncates to 1.
TEST_P(TweenLoops, LandWhereTheLoopTypeSays) {
  const LoopCase& c = GetParam();
  Dial dial;
  int steps = 0;
  TweenRef tw = dial.To(object, 10.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(c.loops, c.type)
                    .OnStepComplete([&] { ++steps; });
  Seconds(c.seconds);
  if (c.exact) {
    EXPECT_EQ(dial.value, c.expected);
    EXPECT_EQ(steps, c.loops);
    EXPECT_FALSE(tw.IsActive());
  } else {
    EXPECT_NEAR(dial.value, c.expected, 1e-3f);
    EXPECT_EQ(steps, static_cast<int>(c.seconds / 0.5));
  }
}

// At 0.6 s the second loop is 0.1 / 0.5 = 20 % through, which is 2 of the 10 units. Restart counts
// them from 0 and gives 2, Yoyo runs back from 10 and gives 8, and Incremental goes on from 10 and
// gives 12. After three loops Incremental has added 10 three times and stands at 30.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(LoopCase{"RestartMidSecondLoop", LoopType::Restart, 3, 0.6, 2.0f, false},
                      LoopCase{"RestartEnd", LoopType::Restart, 3, 1.5, 10.0f, true},
                      LoopCase{"YoyoMidSecondLoop", LoopType::Yoyo, 3, 0.6, 8.0f, false},
                      LoopCase{"YoyoEvenLoopsEndAtStart", LoopType::Yoyo, 2, 1.0, 0.0f, true},
                      LoopCase{"YoyoOddLoopsEndAtEnd", LoopType::Yoyo, 3, 1.5, 10.0f, true},
                      LoopCase{"IncrementalMidSecondLoop", LoopType::Incremental, 3, 0.6, 12.0f,
                               false},
                      LoopCase{"IncrementalEnd", LoopType::Incremental, 3, 1.5, 30.0f, true}),
    [](const auto& p) { return std::string(p.param.name); });

// A loop count of -1 never completes, so the full duration is infinite and OnComplete stays
// silent. Ten seconds hold 20 loops of 0.5 s; a further 0.25 s is half of the next outward loop,
// hence 0.5.
TEST_F(TweenTest, EndlessLoopsKeepGoing) {
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 0.5f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnComplete(Note("complete"));
  Seconds(10.0);
  EXPECT_TRUE(tw.IsPlaying());
  EXPECT_EQ(tw.CompletedLoops(), 20);
  EXPECT_TRUE(std::isinf(tw.Duration()));
  EXPECT_NEAR(dial.value, 0.0f, 1e-3f);  // an even number of yoyo loops
  Seconds(0.25);
  EXPECT_NEAR(dial.value, 0.5f, 1e-3f);
  EXPECT_TRUE(log.empty());
}

// --- Options -----------------------------------------------------------------

TEST_F(TweenTest, DefaultEaseAppliesToTweensThatNameNone) {
  Dial outQuad, linear, named;
  outQuad.To(object, 1.0f, 1.0f);
  // The default is taken up when a tween is created, so outQuad, made before this call, keeps the
  // earlier one. Halfway through, the three eases give 1 - 0.5 * 0.5 = 0.75, 0.5 and 0.5 * 0.5 =
  // 0.25.
  rt.tweens().SetDefaultEase(Ease::Linear);
  linear.To(object, 1.0f, 1.0f);
  named.To(object, 1.0f, 1.0f).SetEase(Ease::InQuad);
  Seconds(0.5);
  EXPECT_NEAR(outQuad.value, 0.75f, 1e-3f);
  EXPECT_NEAR(linear.value, 0.5f, 1e-3f);
  EXPECT_NEAR(named.value, 0.25f, 1e-3f);
}

TEST_F(TweenTest, CustomEasesFromAFunctionOrACurve) {
  Dial cubed, curved;
  // The function maps the share of time to the share of the way: at half time 0.5 cubed is 0.125,
  // and 0.125 * 8 is 1.
  cubed.To(object, 8.0f, 1.0f).SetEase([](float x) { return x * x * x; });
  curved.To(object, 1.0f, 1.0f).SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  Seconds(0.5);
  EXPECT_NEAR(cubed.value, 1.0f, 1e-3f);
  EXPECT_NEAR(curved.value, 0.5f, 1e-3f);
  Seconds(0.25);
  EXPECT_NEAR(curved.value, 0.84375f, 1e-3f);  // smoothstep(0.75)
}

TEST_F(TweenTest, ValueTypesVec2AndColour) {
  glm::vec2 size(1.0f);
  glm::vec4 colour(1, 1, 1, 1);
  // The lambdas hold references to the locals above, so those must outlive the frames played here.
  // The second tween names the tween manager as its target instead of a game object.
  tween::To(
      object, [&] { return size; }, [&](const glm::vec2& v) { size = v; }, {3.0f, 5.0f}, 0.5f);
  tween::To(
      rt.tweens(), [&] { return colour; }, [&](const glm::vec4& c) { colour = c; },
      glm::vec4(1, 0, 0, 0), 0.5f);
  Seconds(0.5);
  EXPECT_EQ(size, glm::vec2(3, 5));
  EXPECT_EQ(colour, glm::vec4(1, 0, 0, 0));
}

// With the time scale at 0 the scaled tween does not even start, while SetUpdate(true) lets the
// other run on unscaled time. Once the scale is back at 1, the scaled tween still needs its whole
// half second.
TEST_F(TweenTest, UnscaledTweensPlayWhileTimeIsStoppedAndScaledOnesWait) {
  Dial scaled, unscaled;
  scaled.To(object, 1.0f, 0.5f).OnStart(Note("scaled start"));
  unscaled.To(object, 1.0f, 0.5f).SetUpdate(true);
  rt.time().timeScale = 0.0f;
  Seconds(0.5);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_EQ(unscaled.value, 1.0f);
  EXPECT_TRUE(log.empty());
  rt.time().timeScale = 1.0f;
  Seconds(0.5);
  EXPECT_EQ(scaled.value, 1.0f);
}

// --- Control -----------------------------------------------------------------

TEST_F(TweenTest, PausePlayAndElapsed) {
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 1.0f).SetLoops(3);
  EXPECT_FLOAT_EQ(tw.Duration(), 3.0f);
  EXPECT_FLOAT_EQ(tw.Duration(false), 1.0f);
  Seconds(0.5);
  tw.Pause();
  const float paused = dial.value;
  Seconds(1.0);
  EXPECT_EQ(dial.value, paused);
  EXPECT_FALSE(tw.IsPlaying());
  EXPECT_NEAR(tw.Elapsed(), 0.5f, 1e-4f);
  tw.Play();
  Seconds(1.0);
  EXPECT_NEAR(tw.Elapsed(), 1.5f, 1e-4f);
  EXPECT_NEAR(tw.Elapsed(false), 0.5f, 1e-4f);
  EXPECT_EQ(tw.CompletedLoops(), 1);
}

// Only 3 of the 60 delay frames have passed, so Complete has to skip the rest of the delay.
// OnStart still runs before OnComplete, and the landing, the callbacks and the kill all happen
// inside the call, without another frame.
TEST_F(TweenTest, CompleteJumpsToTheEndAndCallsOnComplete) {
  Dial dial;
  TweenRef tw = dial.To(object, 4.0f, 2.0f)
                    .SetDelay(1.0f)
                    .OnStart(Note("start"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
  Frames(3);
  tw.Complete();
  EXPECT_EQ(dial.value, 4.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_FALSE(tw.IsActive());
}

// Without auto-kill the finished tween stays active but no longer plays, which is what makes
// Restart possible. Restart writes the start value at once, and OnStart does not run a second
// time, so the log holds one start and two completes.
TEST_F(TweenTest, WithoutAutoKillAFinishedTweenCanBeRestarted) {
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 0.5f)
                    .SetAutoKill(false)
                    .OnStart(Note("start"))
                    .OnComplete(Note("complete"));
  Seconds(0.5);
  EXPECT_TRUE(tw.IsActive());
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_FALSE(tw.IsPlaying());
  tw.Restart();
  EXPECT_EQ(dial.value, 0.0f);
  EXPECT_TRUE(tw.IsPlaying());
  Seconds(0.5);
  EXPECT_EQ(dial.value, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "complete"}));
  tw.Kill();
  EXPECT_FALSE(tw.IsActive());
}

// Options, Kill and Restart called through a handle with no tween behind it do nothing, and
// setters can still be chained on it. A callback added after the tween has gone is not run either.
TEST_F(TweenTest, HandlesOfGoneTweensAreHarmless) {
  TweenRef empty;
  empty.SetEase(Ease::InQuad).SetLoops(2).Kill();
  EXPECT_FALSE(empty.IsActive());
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 0.1f);
  Seconds(0.5);
  Frames(1);  // swept
  EXPECT_FALSE(tw.IsActive());
  EXPECT_EQ(tw.Lock(), nullptr);
  tw.Restart();
  tw.OnComplete(Note("never"));
  Seconds(0.5);
  EXPECT_EQ(dial.value, 1.0f);
  EXPECT_TRUE(log.empty());
}

// --- Killing -----------------------------------------------------------------

TEST_F(TweenTest, AKilledTweenNeverCallsBackAgain) {
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 1.0f)
                    .SetLoops(3)
                    .OnUpdate(Note("update"))
                    .OnStepComplete(Note("step"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
  Frames(10);
  tw.Kill();
  const float at = dial.value;
  // Drops the updates and the kill logged so far, so anything found later comes from the second
  // Kill or the frames after it.
  log.clear();
  tw.Kill();  // twice is fine
  Seconds(5.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dial.value, at);
  EXPECT_FALSE(tw.IsActive());
}

// Kill(true) writes the end value, then runs OnComplete, then OnKill, all before it returns. A
// plain Kill leaves the value where it was.
TEST_F(TweenTest, KillWithCompleteLandsOnTheEndFirst) {
  Dial dial;
  TweenRef tw = dial.To(object, 1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Frames(10);
  tw.Kill(true);
  EXPECT_EQ(dial.value, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

// Tweens made from a transform belong to its game object, so killing by object reaches the move as
// well as the dial and the sequence: three in all. The other object's two tweens play on and
// complete in the order they were made.
TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweensAndSequences) {
  engine::GameObject& other = rt.world().CreateObject("other");
  Dial mine, theirs;
  tween::Move(t, {1, 0, 0}, 1.0f).OnComplete(Note("move"));
  mine.To(object, 1.0f, 1.0f).OnComplete(Note("dial"));
  tween::Sequence(object).AppendInterval(1.0f).OnComplete(Note("sequence"));
  theirs.To(other, 1.0f, 1.0f).OnComplete(Note("other"));
  tween::Scale(other.transform(), 2.0f, 1.0f).OnComplete(Note("other scale"));
  Frames(10);
  EXPECT_TRUE(tween::IsTweening(object));
  EXPECT_EQ(tween::Kill(object), 3);
  EXPECT_FALSE(tween::IsTweening(object));
  EXPECT_TRUE(tween::IsTweening(other));
  Seconds(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"other", "other scale"}));
  EXPECT_EQ(theirs.value, 1.0f);
  EXPECT_LT(mine.value, 1.0f);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopWithoutAnyCallback) {
  tween::Move(t, {5, 0, 0}, 1.0f)
      .SetLoops(-1)
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  // Still waiting out its delay when the object is destroyed, so a tween that has not started must
  // be dropped too.
  TweenRef delayed = tween::Scale(t, 3.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
  Frames(5);
  rt.world().Destroy(object);
  Frames(1);  // the object goes at the end of this frame
  // The update callback ran in the first frames; clearing here leaves only what would be called
  // once the object is gone.
  log.clear();
  Seconds(2.0);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(rt.tweens().activeCount(), 0);
}

TEST_F(TweenTest, DestroyingTheTargetFromItsOwnCallbackStopsTheTweenAtOnce) {
  int steps = 0;
  // A whole second in one frame crosses ten loops; the first step callback
  // frees the object, and nothing may touch its transform after that.
  tween::Move(t, {5, 0, 0}, 0.1f).SetLoops(20).OnStepComplete([&] {
    ++steps;
    rt.world().DestroyImmediate(object);
  });
  rt.Tick(1.0);
  // Ten loop ends fit into this one tick, so a tween that went on after the first callback would
  // have counted more steps.
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(rt.tweens().activeCount(), 0);
}

TEST_F(TweenTest, KillingAndCreatingTweensFromCallbacksIsSafe) {
  Dial first, killer, later, looping, spawned;
  TweenRef earlier = first.To(object, 1.0f, 1.0f).OnUpdate(Note("first"));
  // Declared ahead of the killer because its callback captures the handle by reference; the handle
  // is filled in further down, before the first frame runs.
  TweenRef notYetUpdated;
  killer.To(object, 1.0f, 1.0f).OnUpdate([&] {
    // The callback runs on each update, so this guard keeps the killing and spawning to the first
    // one.
    if (Count("spawn") > 0) return;
    // Kill one tween already updated this frame and one still to come,
    // and start a new one.
    earlier.Kill();
    notYetUpdated.Kill();
    log.push_back("spawn");
    spawned.To(object, 1.0f, 0.5f).SetEase(Ease::Linear);
  });
  notYetUpdated = later.To(object, 1.0f, 1.0f).OnUpdate(Note("later"));
  // Tweens update in the order they were made, so this one comes after the killer and before the
  // spawned tween. Its first step falls on frame 30.
  looping.To(object, 1.0f, 0.5f).SetLoops(5).OnStepComplete([&] {
    log.push_back("step");
    tween::Kill(object);  // everything, itself included, from inside
  });
  Frames(1);
  EXPECT_FALSE(earlier.IsActive());
  EXPECT_FALSE(notYetUpdated.IsActive());
  EXPECT_EQ(spawned.value, 0.0f);  // made during the update: starts with the next
  EXPECT_EQ(log, (std::vector<std::string>{"first", "spawn"}));
  // The looping tween's first step (frame 30) kills everything on the
  // object, the spawned tween included before its 29th frame.
  Frames(29);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "spawn", "step"}));
  // The spawned tween first updates in frame 2, so it has had 28 of its 30 frames by frame 29. In
  // frame 30 the looping tween's step kills it before its turn.
  EXPECT_NEAR(spawned.value, 28.0f / 30.0f, 1e-3f);
  Seconds(1.0);
  EXPECT_NEAR(spawned.value, 28.0f / 30.0f, 1e-3f);
  // Killed in the first frame before its own turn came, so its setter never moved the value off 0.
  EXPECT_EQ(later.value, 0.0f);
  EXPECT_EQ(rt.tweens().activeCount(), 0);
}

}  // namespace
