// Sequences: placement, callbacks, loops, ownership, nesting, killing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::SequenceRef;
using engine::TweenRef;
using tween_test::TweenFixture;
namespace tween = engine::tween;

// Most tests record callbacks as strings in the log and compare it whole, so a missing, repeated
// or misplaced call fails alike. Times and positions written into the entries show when a callback
// ran and what state it saw.
class TweenSequence : public TweenFixture {
 protected:
  // A linear move along x, so positions read as times.
  TweenRef MoveX(float x, float duration) {
    return tween::MoveX(t, x, duration).SetEase(Ease::Linear);
  }
  // Logs "<name>@<game time>" when the tween starts.
  TweenRef Stamped(TweenRef tw, const std::string& name) {
    // The name is captured by value because the callback runs long after the caller's string is
    // gone. The start is noticed on a frame, so a tween placed at time 0 is stamped with the first
    // frame's time, 1/60 s or "0.02".
    return tw.OnStart([this, name] { log.push_back(name + "@" + Now()); });
  }
  std::string Now() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", rt.time().time);
    return text;
  }
  // Two decimals hide float rounding, so log entries can be compared as exact strings.
  std::string X() const {
    char text[16];
    std::snprintf(text, sizeof text, "x=%.2f", t.position().x);
    return text;
  }
};

TEST_F(TweenSequence, AppendedTweensPlayInTurnEachFromWhereThePreviousEnded) {
  // The returned handle is dropped at once; the tween manager keeps the sequence running without
  // it.
  tween::Sequence(rt.tweens())
      .Append(tween::Move(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(tween::Move(t, {2, 4, 0}, 0.5f).SetEase(Ease::Linear));
  Seconds(0.25);
  EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
  EXPECT_EQ(t.position().y, 0.0f);
  // At 0.75 s the second move is half done. It reads its start when its turn comes, so x stays at
  // 2 instead of sliding again from 0.
  Seconds(0.5);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(t.position().y, 2.0f, 1e-4f);
  Seconds(0.25);
  EXPECT_EQ(t.position(), glm::vec3(2, 4, 0));
}

TEST_F(TweenSequence, JoinInsertPrependAndIntervalsPlaceTweensInTime) {
  // Append places at the end, Join at the start of the last appended tween and Insert at a fixed
  // time. The two prepends then push everything already placed later by 0.5 and 0.25, so the order
  // of these calls decides the result.
  SequenceRef s = tween::Sequence(rt.tweens());
  s.Append(Stamped(MoveX(1, 0.5f), "a"))
      .Join(Stamped(tween::ScaleY(t, 2.0f, 0.25f), "joined"))
      .AppendInterval(0.25f)
      .Append(Stamped(tween::MoveY(t, 1.0f, 0.25f), "b"))
      .Insert(0.25f, Stamped(tween::MoveZ(t, 1.0f, 0.25f), "inserted"))
      .PrependInterval(0.5f)
      .Prepend(Stamped(tween::LocalMoveZ(t, -1.0f, 0.25f), "prepended"))
      .OnComplete([this] { log.push_back("done@" + Now()); });
  // prepended 0-0.25 | interval to 0.75 | a and joined from 0.75, the
  // inserted tween at 1.0 (0.25 + 0.75 of shifts), the interval, b at 1.5.
  EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
  // Runs past the 1.75 s end so that the completion is logged too.
  Seconds(2.0);
  EXPECT_EQ(log, (std::vector<std::string>{"prepended@0.02", "a@0.75", "joined@0.75",
                                           "inserted@1.00", "b@1.50", "done@1.75"}));
}

TEST_F(TweenSequence, CallbacksFireOnceEachInTimeOrder) {
  tween::Sequence(rt.tweens())
      .Append(MoveX(1, 0.5f))
      .AppendCallback([this] { log.push_back("end of move " + X()); })
      .InsertCallback(0.25f, [this] { log.push_back("quarter " + X()); })
      .InsertCallback(0.0f, [this] { log.push_back("start " + X()); })
      .InsertCallback(0.25f, [this] { log.push_back("quarter again"); })
      .AppendInterval(0.5f)
      .OnComplete([this] { log.push_back("complete"); });
  Seconds(2.0);
  // Callbacks run by time, not by the order they were added: "start" was added third but comes
  // first. The two at 0.25 share a time and keep the order they were added in.
  EXPECT_EQ(log, (std::vector<std::string>{"start x=0.00", "quarter x=0.50", "quarter again",
                                           "end of move x=1.00", "complete"}));
}

TEST_F(TweenSequence, OneHugeStepFiresEveryPassInOrderWithTheStateOfItsTime) {
  tween::Sequence(rt.tweens())
      .Append(MoveX(1, 0.5f))
      .AppendCallback([this] { log.push_back("half " + X()); })
      .Append(MoveX(3, 0.5f))
      .InsertCallback(0.25f, [this] { log.push_back("quarter " + X()); })
      .InsertCallback(0.75f, [this] { log.push_back("three quarters " + X()); })
      .SetLoops(2, LoopType::Restart)
      .OnStepComplete([this] { log.push_back("pass " + X()); });
  // This single tick covers both one-second passes. Before each callback the tweens must be
  // brought to that callback's time: at 0.75 the second move is halfway from 1 to 3, hence x=2.00,
  // not the final 3.
  rt.Tick(10.0);
  const std::vector<std::string> pass = {"quarter x=0.50", "half x=1.00", "three quarters x=2.00",
                                         "pass x=3.00"};
  // Restart puts x back to where the first pass began, so the second pass logs the same positions
  // as the first.
  std::vector<std::string> expected = pass;
  expected.insert(expected.end(), pass.begin(), pass.end());
  EXPECT_EQ(log, expected);
  EXPECT_EQ(t.position().x, 3.0f);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBackAndCallbacksFireEachPass) {
  tween::Sequence(rt.tweens())
      .Append(MoveX(10, 1.0f))
      .InsertCallback(0.5f, [this] { log.push_back("middle"); })
      .InsertCallback(1.0f, [this] { log.push_back("turn"); })
      .SetLoops(3, LoopType::Yoyo);
  // The first pass runs forward to 1 s and the second comes back, so at 1.5 s x is halfway home
  // and "middle" has fired again.
  Seconds(1.5);
  EXPECT_NEAR(t.position().x, 5.0f, 1e-3f);
  Seconds(0.5);
  EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
  Seconds(1.0);
  // An odd number of yoyo passes ends at the far end.
  EXPECT_EQ(t.position().x, 10.0f);
  // The turning point fires once per turn, the middle once per pass.
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "turn", "middle", "middle", "turn"}));
}

TEST_F(TweenSequence, EaseShapesTheWholeTimeline) {
  // The last SetEase applies to the sequence; the moves inside stay linear. Half time becomes 0.5
  // * 0.5 = 0.25 s on the timeline, halfway through the first move.
  tween::Sequence(rt.tweens()).Append(MoveX(1, 0.5f)).Append(MoveX(2, 0.5f)).SetEase(Ease::InQuad);
  Seconds(0.5);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);  // timeline at 0.25 s of 1 s
  Seconds(0.5);
  EXPECT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenSequence, DelayAndUnscaledUpdate) {
  SequenceRef s =
      tween::Sequence(rt.tweens()).Append(MoveX(1, 0.5f)).SetDelay(0.5f).SetUpdate(true);
  // With scaled time stopped, only a sequence running on unscaled time can advance.
  rt.time().timeScale = 0.0f;
  Frames(29);  // still waiting
  EXPECT_EQ(t.position().x, 0.0f);
  // That makes 60 frames or one second: half of it for the delay, half for the move.
  Frames(31);
  EXPECT_EQ(t.position().x, 1.0f);
  // A finished sequence is killed automatically unless SetAutoKill(false) was called.
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, OwnsItsChildrenAndTakesThemAlongWhenKilled) {
  TweenRef child = MoveX(1, 1.0f).OnKill(Note("child killed"));
  SequenceRef s = tween::Sequence(rt.tweens()).Append(child).OnKill(Note("sequence killed"));
  Frames(1);
  EXPECT_EQ(rt.tweens().activeCount(), 1);  // the sequence only
  child.Pause();                            // the sequence is in charge
  Frames(29);
  // 30 frames have passed and x is halfway, so pausing the child had no effect.
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  // The child's OnKill runs before the sequence's own.
  EXPECT_EQ(log, (std::vector<std::string>{"child killed", "sequence killed"}));
  const float x = t.position().x;
  Seconds(1.0);
  EXPECT_EQ(t.position().x, x);
}

TEST_F(TweenSequence, AKilledChildStopsButTheSequenceGoesOn) {
  TweenRef scale = tween::ScaleX(t, 3.0f, 1.0f).OnUpdate(Note("scale"));
  tween::Sequence(rt.tweens()).Append(MoveX(1, 1.0f)).Join(scale).OnComplete(Note("complete"));
  Seconds(0.5);
  scale.Kill();
  // Drops the "scale" entries of the first half, so that one arriving after the kill would show up
  // below.
  log.clear();
  const float scaleX = t.localScale().x;
  Seconds(0.5);
  EXPECT_EQ(t.localScale().x, scaleX);
  EXPECT_EQ(t.position().x, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

TEST_F(TweenSequence, KillingTheSequenceFromItsOwnCallbackStopsEverythingAfter) {
  SequenceRef s = tween::Sequence(rt.tweens());
  s.Append(MoveX(1, 0.5f))
      .InsertCallback(0.25f,
                      [this, s] {
                        log.push_back("first");
                        s.Kill();
                      })
      .InsertCallback(0.3f, Note("second"))
      .OnComplete(Note("complete"))
      .OnKill(Note("killed"));
  rt.Tick(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "killed"}));
  // The tick reached for 1.0 s, but x stays where it was at 0.25 s: the kill ends the step before
  // later callbacks or the rest of the move are applied.
  EXPECT_EQ(t.position().x, 0.5f);
}

TEST_F(TweenSequence, TweensOfADestroyedTargetGoSilently) {
  // Built on the object rather than on the manager, which ties the sequence to the object's
  // lifetime.
  tween::Sequence(object)
      .Append(MoveX(1, 1.0f).OnKill(Note("child killed")))
      .AppendCallback(Note("callback"))
      .OnKill(Note("killed"))
      .OnComplete(Note("complete"));
  Frames(10);
  rt.world().Destroy(object);
  Seconds(2.0);
  // Unlike Kill(), destroying the target skips OnKill for the sequence and its child as well as
  // the callbacks still due.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(rt.tweens().activeCount(), 0);
}

TEST_F(TweenSequence, NestedSequencesPlayInsideTheirParent) {
  SequenceRef inner = tween::Sequence(rt.tweens()).Append(MoveX(2, 0.5f)).AppendCallback([this] {
    log.push_back("inner " + X());
  });
  tween::Sequence(rt.tweens())
      .Append(tween::MoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(inner)
      .SetLoops(2)
      .OnStepComplete([this] { log.push_back("outer"); });
  // One frame short of the inner sequence's start at 0.5 s, so x has not moved yet.
  Frames(29);
  EXPECT_EQ(t.position().x, 0.0f);
  EXPECT_NEAR(t.position().y, 29.0f / 30.0f, 1e-3f);
  Frames(16);  // a quarter into the inner sequence
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
  EXPECT_EQ(t.position().y, 1.0f);
  Seconds(1.25);
  EXPECT_EQ(t.position(), glm::vec3(2, 1, 0));
  // The inner callback and the end of the outer pass fall at the same time; the inner one comes
  // first. The inner sequence starts afresh in the second pass.
  EXPECT_EQ(log, (std::vector<std::string>{"inner x=2.00", "outer", "inner x=2.00", "outer"}));
}

TEST_F(TweenSequence, CompleteRunsTheRemainingCallbacksInOrder) {
  SequenceRef s = tween::Sequence(rt.tweens())
                      .Append(MoveX(1, 1.0f))
                      .InsertCallback(0.1f, Note("early"))
                      .InsertCallback(0.5f, Note("middle"))
                      .AppendCallback(Note("end"))
                      .OnComplete(Note("complete"));
  Seconds(0.25);
  s.Complete();
  EXPECT_EQ(t.position().x, 1.0f);
  // "early" already fired at 0.1 s and must not fire again when Complete runs the rest.
  EXPECT_EQ(log, (std::vector<std::string>{"early", "middle", "end", "complete"}));
}

TEST_F(TweenSequence, RestartReplaysFromTheStart) {
  SequenceRef s = tween::Sequence(rt.tweens())
                      .Append(MoveX(1, 0.5f))
                      .InsertCallback(0.0f, Note("start"))
                      .SetAutoKill(false);
  Seconds(0.5);
  EXPECT_EQ(t.position().x, 1.0f);
  s.Restart();
  // Restart rewinds the target at once, without waiting for the next tick.
  EXPECT_EQ(t.position().x, 0.0f);
  Seconds(0.25);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
}

TEST_F(TweenSequence, OnlyCallbacksFireOnTheFirstUpdate) {
  tween::Sequence(rt.tweens())
      .AppendCallback(Note("a"))
      .AppendCallback(Note("b"))
      .OnComplete(Note("done"));
  // Building the sequence runs nothing, even though its length is zero and everything is due
  // immediately.
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "done"}));
}

TEST_F(TweenSequence, RefusesContentOnceStartedAndTweensThatCannotJoin) {
  TweenRef running = MoveX(5, 1.0f);
  SequenceRef s = tween::Sequence(rt.tweens()).Append(MoveX(1, 0.5f));
  TweenRef owned = tween::ScaleX(t, 2.0f, 0.5f);
  tween::Sequence(rt.tweens()).Append(owned);
  Frames(1);
  SequenceRef late = tween::Sequence(rt.tweens());
  late.Append(running).Append(owned);  // started, and already in a sequence
  // Refused tweens leave no trace in the timeline, so an unchanged duration is how the refusal
  // shows.
  EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
  s.Append(MoveX(2, 0.5f));  // s has started
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  SequenceRef fresh = tween::Sequence(rt.tweens()).AppendInterval(0.25f);
  // A sequence inside itself would have no finite timeline.
  fresh.Append(fresh);  // never itself
  EXPECT_FLOAT_EQ(fresh.Duration(), 0.25f);
}

}  // namespace
