/*
 * Checks animation playback by running small state machines on scene objects and comparing the
 * resulting pose, state, events and properties with values worked out by hand. A test fills the
 * shared controller with parameters, clips, states and transitions, then attaches an Animator to
 * the doll and moves time on. Frames goes through the runtime's ticks, 60 to the second, while
 * Advance takes one step of a given size and Evaluate applies the pose without moving time.
 * Expected numbers follow from linear motion between keys, so changing a clip length, key or frame
 * count changes them too.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorUpdateMode;
using engine::GameObject;
using engine::Vec3Key;

// A clip moving its target along x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> MoveX(std::string name, float length, float from, float to,
                                     bool loop = false, std::string path = "") {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
  // The second key sits exactly at the clip's length, so the motion is linear over the whole clip:
  // 0 to 10 over 2 s gives 2.5 at 0.5 s.
  const std::vector<Vec3Key> keys{{0.0f, {from, 0, 0}}, {length, {to, 0, 0}}};
  clip->AddPositionTrack(std::move(path), keys);
  return clip;
}

// A clip holding its target at x = `x`.
std::shared_ptr<AnimationClip> HoldX(std::string name, float length, float x, bool loop = false) {
  // Equal start and end keys give a constant pose, so a test can tell from X() which state is
  // showing by giving each state its own x, as with 0, 5 and 9 in the trigger test.
  return MoveX(std::move(name), length, x, x, loop);
}

// GoogleTest builds a fresh fixture for each test, so no parameter, state or clock reading carries
// over from one test to the next. The controller starts empty.
class AnimatorTest : public ::testing::Test {
 protected:
  // A tick is 1/60 s here, so a count of 30 is half a second. Whole ticks let a test stop one
  // frame before a change and check both sides of it.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  Animator& AddAnimator(std::shared_ptr<AnimatorController> controller) {
    return doll.AddComponent<Animator>(std::move(controller));
  }
  float X() const { return doll.transform().localPosition().x; }

  engine::Runtime rt;
  // Declared after rt because members are initialised in this order and the object is created in
  // the runtime's world. It is a plain reference, so it must not be used once a test has destroyed
  // the object.
  GameObject& doll = rt.world().CreateObject("Doll");
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
};

// --- Keys land on time --------------------------------------------------------------

struct PoseCase {
  // Ticks run after the first Evaluate; 45 means 0.75 s into the clip.
  int frames;
  glm::vec3 expected;
  // GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter in its
  // output instead of dumping the struct's bytes.
  friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.frames << " frames"; }
};

class AnimatorKeyTiming : public AnimatorTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(AnimatorKeyTiming, LandsPositionKeysOnTheirFrames) {
  GameObject& hand = rt.world().CreateObject("Hand", &doll.transform());
  GameObject& finger = rt.world().CreateObject("Finger", &hand.transform());
  auto clip = std::make_shared<AnimationClip>("Point", 1.0f);
  // The path has a corner at 0.5 s: x travels first, then y. Reading the wrong segment or mixing
  // up the axes therefore gives a visibly different position.
  const std::vector<Vec3Key> keys{{0.0f, {0, 0, 0}}, {0.5f, {2, 0, 0}}, {1.0f, {2, 4, 0}}};
  // The path names objects from the animated one downwards: Hand is a child of the doll, and
  // Finger a child of Hand.
  clip->AddPositionTrack("Hand/Finger", keys);
  controller->AddState("Point", clip);
  Animator& animator = AddAnimator(controller);
  // Applies the pose at time 0 without spending any time, so the frames that follow are counted
  // from the clip's start.
  animator.Evaluate();

  Frames(GetParam().frames);
  const glm::vec3 p = finger.transform().localPosition();
  // The clip time is a sum of 1/60 s steps, which binary floating point cannot hold exactly, hence
  // the tolerance.
  EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
  EXPECT_EQ(hand.transform().localPosition(), glm::vec3(0.0f));  // untouched
}

// 15 frames are 0.25 s, half of the first segment, so x = 1; 45 frames are 0.75 s, half of the
// second, so y = 2. 30 and 60 land on keys, and 90 runs past the end, where a clip that does not
// loop holds its last key.
INSTANTIATE_TEST_SUITE_P(Frames, AnimatorKeyTiming,
                         ::testing::Values(PoseCase{0, {0, 0, 0}}, PoseCase{15, {1, 0, 0}},
                                           PoseCase{30, {2, 0, 0}}, PoseCase{45, {2, 2, 0}},
                                           PoseCase{60, {2, 4, 0}}, PoseCase{90, {2, 4, 0}}));

TEST_F(AnimatorTest, PlayJumpsToANormalizedTimeAndEvaluateShowsItAtOnce) {
  controller->AddState("Idle", HoldX("Idle", 1.0f, 0.0f));
  controller->AddState("Slide", MoveX("Slide", 2.0f, 0.0f, 10.0f));
  Animator& animator = AddAnimator(controller);
  // The last argument is a fraction of the clip, not seconds: 0.25 of 2 s is 0.5 s, where a move
  // from 0 to 10 has reached 2.5.
  animator.Play("Slide", 0, 0.25f);
  animator.Evaluate();
  EXPECT_TRUE(animator.IsInState("Slide"));
  EXPECT_NEAR(X(), 2.5f, 1e-4f);
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.25f, 1e-6f);
  Frames(30);  // half a second more of a two-second clip
  // 0.25 plus 0.5 s / 2 s gives 0.5, the middle of the move.
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.5f, 1e-5f);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

// --- Transitions --------------------------------------------------------------------

TEST_F(AnimatorTest, TriggerSwitchesStateOnceAndIsUsedUp) {
  controller->AddTrigger("Click");
  // No default state is set, so the animator starts in Idle, the first state added. Other tests
  // here rely on the order of their AddState calls in the same way.
  controller->AddState("Idle", HoldX("Idle", 1.0f, 0.0f, true));
  controller->AddState("Click", HoldX("Click", 1.0f, 5.0f, true));
  controller->AddState("Other", HoldX("Other", 1.0f, 9.0f, true));
  // Both transitions listen to the same trigger, so a trigger that stayed set would carry the
  // animator on through Click into Other.
  controller->AddTransition("Idle", "Click").OnTrigger("Click");
  controller->AddTransition("Click", "Other").OnTrigger("Click");
  Animator& animator = AddAnimator(controller);

  Frames(3);
  EXPECT_TRUE(animator.IsInState("Idle"));
  animator.SetTrigger("Click");
  // Setting a trigger does not switch the state by itself; it stays readable until a later tick
  // takes a transition with it.
  EXPECT_TRUE(animator.GetTrigger("Click"));
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Click"));
  EXPECT_FLOAT_EQ(X(), 5.0f);
  EXPECT_FALSE(animator.GetTrigger("Click"));  // used up: Click -> Other does not follow
  Frames(10);
  EXPECT_TRUE(animator.IsInState("Click"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  controller->AddTrigger("Close");
  controller->AddState("Open", HoldX("Open", 1.0f, 0.0f));
  controller->AddState("Closed", HoldX("Closed", 1.0f, 1.0f));
  controller->AddTransition("Open", "Closed").OnTrigger("Close");
  Animator& animator = AddAnimator(controller);
  animator.SetTrigger("Close");
  // Transitions are looked at when time moves, so a trigger set and reset between two ticks leaves
  // the next tick nothing to act on.
  animator.ResetTrigger("Close");
  Frames(5);
  EXPECT_TRUE(animator.IsInState("Open"));
}

TEST_F(AnimatorTest, BoolSwitchesBothWays) {
  controller->AddBool("IsWriting");
  controller->AddState("Idle", HoldX("Idle", 1.0f, 0.0f, true));
  controller->AddState("Writing", HoldX("Writing", 1.0f, 3.0f, true));
  // Opposite conditions on one bool make the two states follow its value. Exactly one of them can
  // hold at a time, so the pair cannot flip back and forth while the bool stays the same.
  controller->AddTransition("Idle", "Writing").WhenBool("IsWriting", true);
  controller->AddTransition("Writing", "Idle").WhenBool("IsWriting", false);
  Animator& animator = AddAnimator(controller);

  animator.SetBool("IsWriting", true);
  EXPECT_TRUE(animator.GetBool("IsWriting"));
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Writing"));
  Frames(100);  // a bool is not used up
  EXPECT_TRUE(animator.IsInState("Writing"));
  animator.SetBool("IsWriting", false);
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
}

struct ExitCase {
  float clipSeconds;
  // The first tick at which the total time reaches clipSeconds: the length times 60, rounded up.
  // 0.51 s gives 30.6 and so 31.
  int framesToExit;
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.clipSeconds << " s clip"; }
};

class AnimatorExitTime : public AnimatorTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(AnimatorExitTime, LeavesOnTheFrameTheClipEndsAndCarriesTheRestOver) {
  controller->AddState("Pick", MoveX("Pick", GetParam().clipSeconds, 0.0f, 1.0f));
  // Idle lasts exactly 1 s, which makes its normalized time equal to seconds and lets the checks
  // below compare it with the overshoot directly.
  controller->AddState("Idle", MoveX("Idle", 1.0f, 10.0f, 20.0f, true));
  controller->AddTransition("Pick", "Idle").AfterExitTime();
  Animator& animator = AddAnimator(controller);

  // Stopping one tick early shows that the exit does not come too soon; the single tick after it
  // has to make the switch.
  Frames(GetParam().framesToExit - 1);
  EXPECT_TRUE(animator.IsInState("Pick"));
  Frames(1);
  // An assertion that ends the test, because the times below mean nothing if another state is
  // current.
  ASSERT_TRUE(animator.IsInState("Idle"));
  // The frame's time past the end of Pick already played in Idle.
  const double played = GetParam().framesToExit * double{rt.time().deltaTime};
  // For the 0.51 s clip, 31 ticks are about 0.5167 s, so about 0.0067 s belongs to Idle. The other
  // lengths are whole numbers of ticks and leave an overshoot near 0.
  const double overshoot = played - GetParam().clipSeconds;
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), overshoot, 1e-6);
  Frames(6);
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), overshoot + 0.1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(ClipLengths, AnimatorExitTime,
                         ::testing::Values(ExitCase{0.25f, 15}, ExitCase{0.5f, 30},
                                           ExitCase{0.51f, 31}, ExitCase{1.0f, 60}));

TEST_F(AnimatorTest, ExitTimeOnALoopingStateWaitsForTheEndOfTheLoop) {
  controller->AddBool("Done");
  controller->AddState("Idle", HoldX("Idle", 0.5f, 0.0f, true));
  controller->AddState("Leave", HoldX("Leave", 1.0f, 1.0f));
  // Both conditions have to be met together: the loop reaching its end and the bool being true.
  // Setting Done in the middle of a loop does not cut that loop short.
  controller->AddTransition("Idle", "Leave").AfterExitTime().WhenBool("Done", true);
  Animator& animator = AddAnimator(controller);
  Frames(40);  // 0.67 s: in the second loop
  // The first loop ended at 0.5 s while Done was still false, so that chance has passed and the
  // next one comes at 1.0 s.
  animator.SetBool("Done", true);
  Frames(19);  // 0.98 s
  EXPECT_TRUE(animator.IsInState("Idle"));
  Frames(1);  // 1.0 s: the end of the second loop
  EXPECT_TRUE(animator.IsInState("Leave"));
}

TEST_F(AnimatorTest, ChainsThroughSeveralShortStatesInOneLargeStep) {
  controller->AddState("A", HoldX("A", 0.1f, 1.0f));
  controller->AddState("B", HoldX("B", 0.1f, 2.0f));
  controller->AddState("C", MoveX("C", 1.0f, 0.0f, 10.0f));
  controller->AddTransition("A", "B").AfterExitTime();
  controller->AddTransition("B", "C").AfterExitTime();
  Animator& animator = AddAnimator(controller);
  // The step spends 0.1 s in A and 0.1 s in B and hands the remaining 0.5 s to C. If the time left
  // at an exit were dropped, C would not have reached x = 5.
  animator.Advance(0.7f);
  EXPECT_TRUE(animator.IsInState("C"));
  EXPECT_NEAR(X(), 5.0f, 1e-4f);  // 0.5 s into C
}

TEST_F(AnimatorTest, AnyStateTransitionSkipsTheStateItLeadsTo) {
  controller->AddTrigger("Pick");
  controller->AddState("Idle", HoldX("Idle", 1.0f, 0.0f, true));
  controller->AddState("Pick", MoveX("Pick", 1.0f, 0.0f, 1.0f));
  // This transition applies from every state except its own target. While Pick is playing, a
  // second trigger finds nothing to take and is not spent.
  controller->AddAnyStateTransition("Pick").OnTrigger("Pick");
  Animator& animator = AddAnimator(controller);
  animator.SetTrigger("Pick");
  // The tick that takes the transition already counts as playing time in Pick, so these leave it
  // at 30/60. One more gives 31/60, whereas a restart by the second trigger would give 1/60.
  Frames(30);
  animator.SetTrigger("Pick");
  Frames(1);
  // Still half-way through the first Pick; the trigger waits.
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 31.0 / 60.0, 1e-4);
  EXPECT_TRUE(animator.GetTrigger("Pick"));
}

TEST_F(AnimatorTest, BlendFadesLinearlyFromThePoseAtTheSwitch) {
  controller->AddTrigger("NextPage");
  controller->AddState("Idle", HoldX("Idle", 1.0f, 0.0f, true));
  controller->AddState("NextPage", HoldX("NextPage", 1.0f, 10.0f));
  // The weight of the new state is the time since the switch over 0.2 s. After 6 frames that is
  // 0.1 / 0.2, so x is halfway from 0 to 10.
  controller->AddTransition("Idle", "NextPage").OnTrigger("NextPage").WithBlend(0.2f);
  Animator& animator = AddAnimator(controller);
  Frames(2);
  animator.SetTrigger("NextPage");
  Frames(6);  // 0.1 s of a 0.2 s blend
  // The target counts as the current state from the start of the blend; IsInTransition is what
  // tells whether the fade is still running.
  EXPECT_TRUE(animator.IsInState("NextPage"));
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
  Frames(6);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

// --- Events -------------------------------------------------------------------------

class AnimatorEvents : public AnimatorTest {
 protected:
  Animator& Setup(bool loop) {
    auto clip = HoldX("Wave", 1.0f, 0.0f, loop);
    // An event at 0 lies on the clip's start, so it fires when the state begins to play and again
    // each time a loop comes round.
    clip->AddEvent(0.0f, "Start");
    clip->AddEvent(0.25f, "A");
    clip->AddEvent(0.75f, "B");
    controller->AddState("Wave", clip);
    controller->AddState("Other", HoldX("Other", 1.0f, 1.0f));
    Animator& animator = AddAnimator(controller);
    // One handler for all events records their order relative to each other, which separate named
    // handlers would not show.
    animator.OnAnyEvent([this](const AnimationEvent& e) { seen.push_back(e.name); });
    return animator;
  }
  // Belongs to the fixture, so it can still be read after the doll and its Animator are destroyed.
  std::vector<std::string> seen;
};

TEST_F(AnimatorEvents, FireOncePerCrossingFrameByFrame) {
  Setup(true);
  // 59 ticks reach about 0.983 s, past B at 0.75 s but short of 1.0 s, where the next Start lies.
  Frames(59);
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A", "B"}));
  Frames(1);  // the loop comes round
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A", "B", "Start"}));
}

TEST_F(AnimatorEvents, FireInOrderAcrossLoopsInOneLargeStep) {
  Animator& animator = Setup(true);
  // Covers two whole loops and half of a third. The third adds Start at 2.0 s and A at 2.25 s,
  // while its B at 2.75 s is not reached.
  animator.Advance(2.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A", "B", "Start", "A", "B", "Start", "A"}));
}

TEST_F(AnimatorEvents, FireOnceOnAClipThatDoesNotLoop) {
  Animator& animator = Setup(false);
  animator.Advance(0.5f);
  // The first step passed 0 and 0.25 s; this one passes 0.75 s and the end. From then on the clip
  // is held at its end, so neither the surplus time nor further ticks may fire anything again.
  animator.Advance(5.0f);
  Frames(10);
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A", "B"}));
}

TEST_F(AnimatorEvents, NamedHandlersHearOnlyTheirEvent) {
  Animator& animator = Setup(true);
  int picks = 0;
  animator.OnEvent("B", [&] { ++picks; });
  // B lies at 0.75, 1.75 and 2.75 s, which makes three calls.
  animator.Advance(3.0f);
  EXPECT_EQ(picks, 3);
}

TEST_F(AnimatorEvents, AHandlerThatPlaysAnotherStateEndsTheStep) {
  Animator& animator = Setup(true);
  // Calling Play inside a handler replaces the state in the middle of the step. The rest of the 2
  // s must not go on firing Wave's events, so B and the next Start stay out of the list.
  animator.OnEvent("A", [&] { animator.Play("Other"); });
  animator.Advance(2.0f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A"}));
  EXPECT_TRUE(animator.IsInState("Other"));
}

TEST_F(AnimatorEvents, AHandlerMayDestroyTheObject) {
  Animator& animator = Setup(true);
  // This runs inside Advance of the very animator being destroyed, so Advance must not touch its
  // own members once the handler returns.
  animator.OnEvent("A", [&] { rt.world().DestroyImmediate(doll); });
  // Taken while the animator still exists. After the step the reference dangles, and the handle is
  // the way left to ask whether the component is alive.
  const engine::Handle<Animator> handle(animator);
  animator.Advance(2.0f);
  EXPECT_FALSE(handle);
  EXPECT_EQ(seen, (std::vector<std::string>{"Start", "A"}));
}

// --- Enabled and time ---------------------------------------------------------------

TEST_F(AnimatorTest, DisabledAnimatorMovesNothingAndResumesWhereItWas) {
  controller->AddState("Slide", MoveX("Slide", 1.0f, 0.0f, 6.0f));
  Animator& animator = AddAnimator(controller);
  // -1 lies outside the clip's range of 0 to 6, so a single write by the animator would show.
  doll.transform().setLocalPosition({-1, 0, 0});
  animator.setEnabled(false);
  Frames(30);
  // Evaluate applies a pose directly when enabled; while disabled it must leave the position alone
  // too.
  animator.Evaluate();
  EXPECT_FLOAT_EQ(X(), -1.0f);
  animator.setEnabled(true);
  // 15 frames at 6 units per second give 1.5. Had the clip kept time while disabled, 45 frames
  // would give 4.5.
  Frames(15);
  EXPECT_NEAR(X(), 1.5f, 1e-4f);
}

struct ModeCase {
  AnimatorUpdateMode mode;
  bool moves;
  friend void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << (c.mode == AnimatorUpdateMode::Normal ? "Normal" : "UnscaledTime");
  }
};

class AnimatorUpdateModes : public AnimatorTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AnimatorUpdateModes, OnlyUnscaledModeRunsWhileTimeIsStopped) {
  controller->AddState("Slide", MoveX("Slide", 1.0f, 0.0f, 6.0f));
  Animator& animator = AddAnimator(controller);
  animator.setUpdateMode(GetParam().mode);
  // Scaled frame time becomes 0 while unscaled time goes on at 1/60 s a tick. 30 frames then give
  // 0.5 s and x = 3 in unscaled mode, and leave Normal at the first key, x = 0.
  rt.time().timeScale = 0.0f;
  Frames(30);
  EXPECT_NEAR(X(), GetParam().moves ? 3.0f : 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorUpdateModes,
                         ::testing::Values(ModeCase{AnimatorUpdateMode::Normal, false},
                                           ModeCase{AnimatorUpdateMode::UnscaledTime, true}));

TEST_F(AnimatorTest, SpeedMultipliesStateSpeed) {
  // The state's own 0.5 and the animator's 3.0 multiply to 1.5, so 20 frames, or 1/3 s, move the
  // clip on by 0.5 s to x = 3.
  controller->AddState("Slide", MoveX("Slide", 1.0f, 0.0f, 6.0f), 0.5f);
  Animator& animator = AddAnimator(controller);
  animator.setSpeed(3.0f);
  Frames(20);  // 1/3 s at 1.5x
  EXPECT_NEAR(X(), 3.0f, 1e-4f);
}

// --- Properties beyond the transform -------------------------------------------------

std::shared_ptr<engine::Sprite> MakeSprite() {
  // Each call builds a separate sprite, so two results can be told apart by pointer although their
  // images are alike.
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(4, 4)));
}

TEST_F(AnimatorTest, AlphaReachesSpriteRenderersCanvasGroupsAndImages) {
  auto& sprite =
      rt.world().CreateObject("Sprite", &doll.transform()).AddComponent<engine::SpriteRenderer>();
  auto& group =
      rt.world().CreateObject("Panel", &doll.transform()).AddComponent<engine::ui::CanvasGroup>();
  auto& image =
      rt.world().CreateObject("Image", &doll.transform()).AddComponent<engine::ui::Image>();
  auto clip = std::make_shared<AnimationClip>("Fade", 1.0f);
  // The same kind of track serves three component types: the path picks the object, and the
  // component on it receives the value. At 45 frames a fade from 1 to 0 stands at 0.25.
  for (const char* path : {"Sprite", "Panel", "Image"}) {
    clip->AddAlphaTrack(path, engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
  }
  controller->AddState("Fade", clip);
  AddAnimator(controller);
  Frames(45);
  EXPECT_NEAR(sprite.color().w, 0.25f, 1e-4f);
  EXPECT_NEAR(group.alpha(), 0.25f, 1e-4f);
  EXPECT_NEAR(image.color().w, 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, GameBindersDriveTheirOwnComponents) {
  struct Glow : engine::Component {
    float strength = 1.0f;
  };
  Glow& glow = doll.AddComponent<Glow>();
  auto clip = std::make_shared<AnimationClip>("Pulse", 1.0f);
  clip->AddAlphaTrack("", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
  controller->AddState("Pulse", clip);
  Animator& animator = AddAnimator(controller);
  // A binder is asked about an object and returns access to its alpha, or nullopt if it has
  // nothing to offer there. It is added before the first tick so that it is in place when the clip
  // is first applied.
  animator.binders().AddAlphaBinder([](GameObject& o) -> std::optional<engine::AlphaAccess> {
    Glow* g = o.GetComponent<Glow>();
    if (!g) return std::nullopt;
    // The getter and setter hold a raw Glow pointer, so the access also carries a handle to the
    // component whose lifetime they depend on.
    return engine::AlphaAccess{engine::Handle<engine::Component>(g), [g] { return g->strength; },
                               [g](float a) { g->strength = a; }};
  });
  Frames(30);
  EXPECT_NEAR(glow.strength, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SwapsSpritesGivenOrNamedAndTogglesActive) {
  auto& renderer = doll.AddComponent<engine::SpriteRenderer>();
  GameObject& glow = rt.world().CreateObject("Glow", &doll.transform());
  const auto closed = MakeSprite();
  const auto open = MakeSprite();
  auto clip = std::make_shared<AnimationClip>("Open", 1.0f);
  // The first key brings its sprite along, the second has only a name for the resolver to look up.
  // The resolver returns null for "closed", so looking up a sprite that was already given would
  // fail the check.
  clip->AddSpriteTrack("", {{0.0f, {"closed", closed}}, {0.5f, {"book_open", nullptr}}});
  clip->AddActiveTrack("Glow", {{0.0f, false}, {0.75f, true}});
  controller->AddState("Open", clip);
  Animator& animator = AddAnimator(controller);
  animator.binders().setSpriteResolver(
      [&](std::string_view name) { return name == "book_open" ? open : nullptr; });

  // 29 frames are about 0.483 s, just short of the key at 0.5 s. Sprites and flags cannot be
  // blended, so the earlier value holds until the next key's time; 16 more frames reach the active
  // key at 0.75 s.
  Frames(29);
  EXPECT_EQ(renderer.sprite(), closed);
  EXPECT_FALSE(glow.activeSelf());
  Frames(1);
  EXPECT_EQ(renderer.sprite(), open);
  Frames(15);
  EXPECT_TRUE(glow.activeSelf());
}

// --- The game's state machines --------------------------------------------------------

// Every pattern the game authors: a resting empty state, triggers from any
// state, exit-time returns, a bool-driven loop, an open book closed by a
// trigger, and a looping rotation.
class GameController : public AnimatorTest {
 protected:
  // GoogleTest calls this before each test body. No Animator is attached here, so a test can
  // validate the controller first.
  void SetUp() override {
    auto& c = *controller;
    for (const char* t : {"Pick", "Release", "Click", "NextPage", "PrevPage", "Close", "SwipePaper",
                          "MoveDiary", "Open"}) {
      c.AddTrigger(t);
    }
    c.AddBool("IsWriting");
    // No clip: the state animates nothing and has no exit-time transition, so a trigger has to
    // lead out of it.
    c.AddState("Empty", nullptr);
    c.AddState("Idle", HoldX("Idle", 1.0f, 0.0f, true));
    c.AddState("Pick", MoveX("Pick", 0.25f, 0.0f, 1.0f));
    c.AddState("Release", MoveX("Release", 0.25f, 1.0f, 0.0f));
    c.AddState("Click", HoldX("Click", 0.1f, 0.5f));
    c.AddState("NextPage", MoveX("NextPage", 0.5f, 0.0f, -2.0f));
    c.AddState("PrevPage", MoveX("PrevPage", 0.5f, -2.0f, 0.0f));
    c.AddState("OpenBook", MoveX("OpenBook", 0.5f, 0.0f, 3.0f));
    c.AddState("CloseBook", MoveX("CloseBook", 0.5f, 3.0f, 0.0f));
    c.AddState("SwipePaper", MoveX("SwipePaper", 0.3f, 0.0f, 4.0f));
    c.AddState("MoveDiary", MoveX("MoveDiary", 0.4f, 0.0f, 5.0f));
    c.AddState("Writing", HoldX("Writing", 0.5f, 7.0f, true));
    auto spin = std::make_shared<AnimationClip>("LoopRotate", 1.0f, true);
    const std::vector<Vec3Key> turn{{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 360}}};
    spin->AddRotationTrack("", turn);
    c.AddState("LoopRotate", spin);
    c.SetDefaultState("Empty");

    // Being reachable from any state, Pick also ends states that have no transition of their own,
    // such as MoveDiary and LoopRotate.
    c.AddAnyStateTransition("Pick").OnTrigger("Pick");
    c.AddTransition("Pick", "Idle").AfterExitTime();
    c.AddAnyStateTransition("Release").OnTrigger("Release");
    c.AddTransition("Release", "Empty").AfterExitTime();
    c.AddTransition("Idle", "Click").OnTrigger("Click");
    c.AddTransition("Click", "Idle").AfterExitTime();
    c.AddTransition("Idle", "NextPage").OnTrigger("NextPage").WithBlend(0.1f);
    c.AddTransition("NextPage", "Idle").AfterExitTime();
    c.AddTransition("Idle", "PrevPage").OnTrigger("PrevPage");
    c.AddTransition("PrevPage", "Idle").AfterExitTime();
    c.AddTransition("Empty", "OpenBook").OnTrigger("Open");
    c.AddTransition("OpenBook", "CloseBook").OnTrigger("Close");  // open until told
    c.AddTransition("CloseBook", "Empty").AfterExitTime();
    c.AddTransition("Idle", "SwipePaper").OnTrigger("SwipePaper");
    // At the end of SwipePaper both this transition and the next can be ready. The script expects
    // this one to win when MoveDiary is set, and it is the one added first; keep that order.
    c.AddTransition("SwipePaper", "MoveDiary").OnTrigger("MoveDiary").AfterExitTime();
    c.AddTransition("SwipePaper", "Idle").AfterExitTime();
    c.AddTransition("Idle", "Writing").WhenBool("IsWriting", true);
    c.AddTransition("Writing", "Idle").WhenBool("IsWriting", false);
    c.AddTransition("Writing", "LoopRotate").OnTrigger("Click");
  }
};

// One row sets the trigger and the bool, runs the frames and then compares the state.
// expectedState is where the animator stands after the last frame, which may be several
// transitions further on.
struct GameStep {
  const char* trigger;  // nullptr: none
  int writing;          // -1: leave IsWriting alone
  int frames;
  const char* expectedState;
};

TEST_F(GameController, ValidatesAndPlaysTheScriptedScenario) {
  EXPECT_TRUE(controller->Validate().empty());
  Animator& animator = AddAnimator(controller);
  // Rows build on each other, since the state, time and IsWriting carry over. MoveDiary is set
  // while the 0.3 s SwipePaper still plays, and 1 + 18 frames, about 0.317 s, take it past the
  // end. Pick with 16 frames, about 0.267 s, outlasts its 0.25 s clip and so ends in Idle.
  const std::vector<GameStep> script{
      {nullptr, -1, 5, "Empty"},
      {"Open", -1, 1, "OpenBook"},
      {nullptr, -1, 60, "OpenBook"},
      {"Close", -1, 1, "CloseBook"},
      {nullptr, -1, 30, "Empty"},
      {"Pick", -1, 1, "Pick"},
      {nullptr, -1, 15, "Idle"},
      {"Click", -1, 3, "Click"},
      {nullptr, -1, 5, "Idle"},
      {"NextPage", -1, 1, "NextPage"},
      {nullptr, -1, 30, "Idle"},
      {"PrevPage", -1, 31, "Idle"},
      {"SwipePaper", -1, 1, "SwipePaper"},
      {"MoveDiary", -1, 18, "MoveDiary"},
      {"Pick", -1, 16, "Idle"},
      {nullptr, 1, 1, "Writing"},
      {nullptr, -1, 120, "Writing"},
      {nullptr, 0, 1, "Idle"},
      {nullptr, 1, 1, "Writing"},
      {"Click", -1, 1, "LoopRotate"},
      {"Release", -1, 16, "Empty"},
  };
  int stepIndex = 0;
  for (const GameStep& step : script) {
    if (step.trigger) animator.SetTrigger(step.trigger);
    if (step.writing >= 0) animator.SetBool("IsWriting", step.writing == 1);
    Frames(step.frames);
    EXPECT_EQ(animator.currentStateName(), step.expectedState) << "step " << stepIndex;
    ++stepIndex;
  }
}

TEST_F(GameController, LoopRotateTurnsPast360Degrees) {
  Animator& animator = AddAnimator(controller);
  animator.Play("LoopRotate");
  // 1.5 turns are 540 degrees, which read back as 180. The normalized time is not wrapped and
  // stays at 1.5.
  Frames(90);
  // Wrapped into the second turn: the clip holds 0..360 and keeps going round.
  EXPECT_NEAR(doll.transform().localEulerAngles().z, 180.0f, 0.05f);
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, ValidateNamesBrokenReferences) {
  controller->AddTrigger("Go");
  controller->AddState("A", HoldX("A", 1.0f, 0.0f));
  controller->AddTransition("A", "Missing").OnTrigger("Go");
  controller->AddTransition("A", "A").WhenBool("Go", true);
  // This transition has two problems, its source state and its parameter, so four transitions
  // yield five messages. They come in the order the transitions were added.
  controller->AddTransition("Nowhere", "A").OnTrigger("Unknown");
  controller->AddTransition("A", "A");
  const std::vector<std::string> problems = controller->Validate();
  // An assertion that ends the test, because the lines below index the list up to 4.
  ASSERT_EQ(problems.size(), 5u);
  EXPECT_NE(problems[0].find("state \"Missing\" does not exist"), std::string::npos);
  EXPECT_NE(problems[1].find("parameter \"Go\" is a trigger"), std::string::npos);
  EXPECT_NE(problems[2].find("state \"Nowhere\" does not exist"), std::string::npos);
  EXPECT_NE(problems[3].find("parameter \"Unknown\" does not exist"), std::string::npos);
  EXPECT_NE(problems[4].find("needs a condition or an exit time"), std::string::npos);
}

}  // namespace
