// Story props: when each step kind reports that it is done, what is left on
// stage afterwards, the wobble, the tap and what a tap does, and the
// analytics event of the first tap in a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/UserData.h"
#include "game/scripting/ScriptedItem.h"
#include "game/scripting/TapHintPulse.h"
#include "game/services/SDKManager.h"
#include "tests/game/core/RecordingAnalytics.h"

namespace game {
namespace {

using testing::RecordingAnalytics;

using SCRIPT_TYPE = ScriptedEvent::SCRIPT_TYPE;
using START = ScriptedItem::START_TYPE;
using END = ScriptedItem::END_TYPE;
using EVENT = ScriptedItem::EVENT_TYPE;

// Fills a 4 by 4 image with one colour. Each call builds a new texture and sprite, so two results
// differ when compared by identity, which the picture-swap test relies on.
std::shared_ptr<engine::Sprite> PlainSprite(engine::Rgba8 color) {
  engine::Image image(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) image.Set(x, y, color);
  }
  return engine::Sprite::Create(engine::Texture::FromImage(std::move(image)));
}

// Shared stage for the prop tests: a runtime ticked by hand, one prop, its hint and a count of
// completion reports. Tests drive the prop through OnTrigger and ClickItem and let time pass only
// through rt_.Tick(), so whatever is checked before the next tick happened inside the call itself.
class ScriptedItemTest : public ::testing::Test {
 protected:
  // A prop on stage with its tap hint; with a picture of its own unless
  // asked not to.
  ScriptedItem& MakeProp(bool withPicture = true) {
    engine::GameObject& object = rt_.world().CreateObject("Prop");
    hint_ = &rt_.world().CreateObject("TapHint", &object.transform());
    hint_->SetActive(false);
    if (withPicture) {
      object.AddComponent<engine::SpriteRenderer>().setSprite(PlainSprite({200, 0, 0, 255}));
    }
    // The hint child and the optional renderer already exist when ScriptedItem is added. The prop
    // is never handed either of them here, so keep this order.
    prop_ = &object.AddComponent<ScriptedItem>();
    prop_->SetOnCompleted([this] { ++completed_; });
    // One frame passes before the test triggers anything, so a step's timing is counted from a
    // prop that has already lived through its first frame.
    rt_.Tick();
    return *prop_;
  }

  static ScriptedEvent Step(SCRIPT_TYPE type, float duration, bool instant = false) {
    ScriptedEvent step;
    step.ScriptType = type;
    step.Duration = duration;
    step.IsInstant = instant;
    return step;
  }

  // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so a product just under
  // a whole number does not lose one: 0.35 s gives 21 ticks, and 0 s gives none.
  void TickSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) rt_.Tick();
  }

  engine::Runtime rt_;
  // Built from rt_'s world, so it has to be declared after rt_; members are constructed in this
  // order and destroyed in reverse.
  game::GameWorld gameWorld_{rt_.world()};
  // Like hint_, a plain pointer to something created in rt_'s world; it stays null until MakeProp
  // runs.
  ScriptedItem* prop_ = nullptr;
  engine::GameObject* hint_ = nullptr;
  int completed_ = 0;
};

// --- When each step is done -------------------------------------------------------------

struct CompletionCase {
  const char* name;
  SCRIPT_TYPE type;
  START startType;
  END endType;
  bool withPicture;
  float duration;
  bool instant;
  // Zero means the report comes from within OnTrigger, before any tick.
  double doneAfter;  // seconds; negative: never
  bool activeAfter;  // the prop is still on stage once the step is over
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
  // messages instead of its raw bytes.
  friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

class StepCompletionTest : public ScriptedItemTest,
                           public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(StepCompletionTest, ReportsOnceWhenTheStepIsOver) {
  const CompletionCase& c = GetParam();
  ScriptedItem& prop = MakeProp(c.withPicture);
  prop.SetStartType(c.startType);
  prop.SetEndType(c.endType);
  // Hidden first, so that finding the prop active after the trigger proves the step showed it.
  prop.gameObject().SetActive(false);
  ScriptedEvent step = Step(c.type, c.duration, c.instant);
  step.MovePos = {1.0f, 2.0f, 0.0f};
  prop.OnTrigger(step);
  // The zero case is let off because such a step may already have hidden its prop again before
  // OnTrigger returns, as EndHidden does.
  EXPECT_TRUE(prop.gameObject().activeSelf() || c.doneAfter == 0.0) << "a step shows its prop";
  if (c.doneAfter > 0.0) {
    // Brackets the end of the step. For 0.5 s, 27 frames pass with no report allowed, then 6 more
    // reach frame 33, past the due frame 30. The margin of 0.05 s is three frames on either side.
    TickSeconds(c.doneAfter - 0.05);
    EXPECT_EQ(completed_, 0) << "not before the step is over";
  }
  // Cases due at zero get no tick here, so their report must already have arrived during
  // OnTrigger. Cases that never report get five seconds instead, longer than the longest Duration
  // in the table.
  TickSeconds(c.doneAfter > 0.0 ? 0.1 : 0.0);
  if (c.doneAfter < 0.0) TickSeconds(5.0);
  EXPECT_EQ(completed_, c.doneAfter < 0.0 ? 0 : 1);
  TickSeconds(1.0);
  EXPECT_EQ(completed_, c.doneAfter < 0.0 ? 0 : 1) << "reported once only";
  EXPECT_EQ(prop.gameObject().activeSelf(), c.activeAfter);
}

// Three things are easy to miss in the table. Instant steps report nothing, even with a Duration.
// A fade-in without a picture still reports after its Duration, while a fade-out without one
// neither reports nor hides the prop. A stop ignores its Duration of 3 s and is done after
// STOP_COMPLETE_SECONDS. The lambda turns each name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepCompletionTest,
    ::testing::Values(CompletionCase{"StartShown", SCRIPT_TYPE::START, START::ACTIVE, END::ACTIVE,
                                     true, 0.5f, false, 0.5, true},
                      CompletionCase{"StartFading", SCRIPT_TYPE::START, START::FADE, END::ACTIVE,
                                     true, 0.6f, false, 0.6, true},
                      CompletionCase{"StartFadingWithoutPicture", SCRIPT_TYPE::START, START::FADE,
                                     END::ACTIVE, false, 1.0f, false, 1.0, true},
                      CompletionCase{"StartInstant", SCRIPT_TYPE::START, START::JIGGLE, END::ACTIVE,
                                     true, 0.5f, true, -1.0, true},
                      CompletionCase{"EndHidden", SCRIPT_TYPE::END, START::ACTIVE, END::ACTIVE,
                                     true, 0.5f, false, 0.0, false},
                      CompletionCase{"EndFading", SCRIPT_TYPE::END, START::ACTIVE, END::FADE, true,
                                     0.5f, false, 0.5, false},
                      CompletionCase{"EndFadingWithoutPicture", SCRIPT_TYPE::END, START::ACTIVE,
                                     END::FADE, false, 0.5f, false, -1.0, true},
                      CompletionCase{"EndStopped", SCRIPT_TYPE::END, START::ACTIVE, END::STOP, true,
                                     3.0f, false, ScriptedItem::STOP_COMPLETE_SECONDS, true},
                      CompletionCase{"Move", SCRIPT_TYPE::MOVE, START::ACTIVE, END::ACTIVE, true,
                                     1.2f, false, 1.2, true},
                      CompletionCase{"MoveInstant", SCRIPT_TYPE::MOVE, START::ACTIVE, END::ACTIVE,
                                     true, 1.2f, true, -1.0, true},
                      CompletionCase{"Jump", SCRIPT_TYPE::JUMP, START::ACTIVE, END::ACTIVE, true,
                                     0.8f, false, 0.8, true},
                      CompletionCase{"Scale", SCRIPT_TYPE::SCALE, START::ACTIVE, END::ACTIVE, true,
                                     0.6f, false, 0.6, true},
                      CompletionCase{"Rotate", SCRIPT_TYPE::ROTATE, START::ACTIVE, END::ACTIVE,
                                     true, 1.5f, false, 1.5, true},
                      CompletionCase{"EventWaitsForATap", SCRIPT_TYPE::EVENT, START::ACTIVE,
                                     END::ACTIVE, true, 0.0f, false, -1.0, true},
                      CompletionCase{"PopupWaitsForATap", SCRIPT_TYPE::POPUP, START::ACTIVE,
                                     END::ACTIVE, true, 0.0f, false, -1.0, true},
                      CompletionCase{"IsClickOnlyShows", SCRIPT_TYPE::ISCLICK, START::ACTIVE,
                                     END::ACTIVE, true, 0.0f, false, -1.0, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- What is left on stage ---------------------------------------------------------------

TEST_F(ScriptedItemTest, AMoveWithAWobbleEndsUprightWhereItWasSent) {
  ScriptedItem& prop = MakeProp();
  ScriptedEvent move = Step(SCRIPT_TYPE::MOVE, 1.0f);
  move.MovePos = {4.0f, -2.0f, 0.0f};
  move.IsJiggling = true;
  prop.OnTrigger(move);
  bool tilted = false;
  // 50 frames stay inside the 60 of the one-second move. The flag remembers any tilt seen, because
  // a wobble passes through zero and a single sample could miss it.
  for (int frame = 0; frame < 50; ++frame) {
    rt_.Tick();
    tilted = tilted || prop.transform().localEulerAngles().z != 0.0f;
  }
  EXPECT_TRUE(tilted) << "it wobbles on the way";
  // The 0.2 s carries the move from frame 50 to 62, past its end; the rest leaves time for the
  // prop to turn upright.
  TickSeconds(0.2 + ScriptedItem::UPRIGHT_SECONDS + 0.1);
  EXPECT_EQ(completed_, 1);
  EXPECT_NEAR(prop.transform().localEulerAngles().z, 0.0f, 1e-3f);
  EXPECT_NEAR(prop.transform().localPosition().x, 4.0f, 1e-4f);
  EXPECT_NEAR(prop.transform().localPosition().y, -2.0f, 1e-4f);
  // A wobble still running would have tilted the prop again by now.
  TickSeconds(0.5);
  EXPECT_NEAR(prop.transform().localEulerAngles().z, 0.0f, 1e-3f) << "the wobble is over";
}

TEST_F(ScriptedItemTest, AStopLeavesTheWobblingPropStandingWhereItIs) {
  ScriptedItem& prop = MakeProp();
  prop.SetStartType(START::JIGGLE);
  prop.SetEndType(END::STOP);
  prop.transform().setLocalPosition({3.0f, 1.0f, 0.0f});
  // An instant start sets the wobble going without reporting, so the single completion counted
  // below can only come from the stop.
  prop.OnTrigger(Step(SCRIPT_TYPE::START, 0.0f, true));
  TickSeconds(0.35);
  ASSERT_NE(prop.transform().localEulerAngles().z, 0.0f) << "wobbling";
  prop.OnTrigger(Step(SCRIPT_TYPE::END, 0.0f));
  TickSeconds(ScriptedItem::STOP_COMPLETE_SECONDS + 0.05);
  EXPECT_EQ(completed_, 1);
  TickSeconds(0.5);
  EXPECT_NEAR(prop.transform().localEulerAngles().z, 0.0f, 1e-3f);
  // Compared exactly, with no tolerance: stopping may turn the prop but must not shift it.
  EXPECT_EQ(prop.transform().localPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
  EXPECT_TRUE(prop.gameObject().activeSelf());
}

TEST_F(ScriptedItemTest, AFadeInStartsClearAndEndsOpaque) {
  ScriptedItem& prop = MakeProp();
  prop.SetStartType(START::FADE);
  prop.OnTrigger(Step(SCRIPT_TYPE::START, 1.0f));
  auto* sprite = prop.gameObject().GetComponent<engine::SpriteRenderer>();
  // One frame is a sixtieth of this one-second fade, so the alpha should have barely left zero;
  // 0.1 leaves some room.
  rt_.Tick();
  EXPECT_LT(sprite->color().w, 0.1f);
  TickSeconds(1.1);
  EXPECT_FLOAT_EQ(sprite->color().w, 1.0f);
}

TEST_F(ScriptedItemTest, DisablingThePropStopsItsMotionAndItsWait) {
  ScriptedItem& prop = MakeProp();
  ScriptedEvent move = Step(SCRIPT_TYPE::MOVE, 1.0f);
  move.MovePos = {5.0f, 0.0f, 0.0f};
  prop.OnTrigger(move);
  TickSeconds(0.3);
  prop.gameObject().SetActive(false);
  // Read after the prop is disabled, so the comparison covers only what later ticks do. The 1.5 s
  // that follow run well past the move's planned end, when both a leftover motion and a leftover
  // report would show.
  const glm::vec3 stoppedAt = prop.transform().localPosition();
  TickSeconds(1.5);
  EXPECT_EQ(prop.transform().localPosition(), stoppedAt);
  EXPECT_EQ(completed_, 0);

  prop.gameObject().SetActive(true);
  prop.OnTrigger(Step(SCRIPT_TYPE::START, 0.5f));
  // Disabled before a single tick, so the half-second wait is cut off at its very beginning.
  prop.gameObject().SetActive(false);
  TickSeconds(1.0);
  EXPECT_EQ(completed_, 0) << "the wait of the start ended with the prop";
}

// --- Taps ---------------------------------------------------------------------------------

TEST_F(ScriptedItemTest, AnEventShowsTheHintAndATapGoesOn) {
  ScriptedItem& prop = MakeProp();
  prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
  EXPECT_TRUE(prop.IsClick());
  EXPECT_TRUE(hint_->activeSelf());
  // Called directly, without input or a collider. The report, the hidden hint and the cleared
  // click state are all checked without a tick, so they must be done when the call returns.
  prop.ClickItem();
  EXPECT_FALSE(prop.IsClick());
  EXPECT_FALSE(hint_->activeSelf());
  EXPECT_EQ(completed_, 1);
}

TEST_F(ScriptedItemTest, TheTapHintPulsesOnlyWhileItShows) {
  ScriptedItem& prop = MakeProp();
  // The scale is set before TapHintPulse is added and before the hint shows, so 2.0 is the size it
  // pulses around. The 2.2 below therefore asks for growth of more than a tenth.
  hint_->transform().setLocalScale(2.0f);
  hint_->AddComponent<TapHintPulse>();
  prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
  float largest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    rt_.Tick();
    largest = std::max(largest, hint_->transform().localScale().x);
  }
  EXPECT_GT(largest, 2.2f) << "it grows around the scale it was placed at";
  prop.ClickItem();
  // No tick has run since the tap, so hiding the hint must itself put the scale back exactly,
  // wherever in the pulse it was caught.
  EXPECT_EQ(hint_->transform().localScale(), glm::vec3(2.0f)) << "hidden, it rests";
  TickSeconds(0.5);
  EXPECT_EQ(hint_->transform().localScale(), glm::vec3(2.0f));
}

TEST_F(ScriptedItemTest, AReplacingTapKeepsItsNewPicture) {
  ScriptedItem& prop = MakeProp();
  engine::GameObject& held = rt_.world().CreateObject("Open", &prop.transform());
  // The object holding the new picture stays inactive; only its renderer's sprite is wanted, and
  // the prop shows it through its own renderer.
  held.SetActive(false);
  auto& replacement = held.AddComponent<engine::SpriteRenderer>();
  replacement.setSprite(PlainSprite({0, 200, 0, 255}));
  prop.SetSprReplace(&replacement);
  prop.SetEventType(EVENT::REPLACE);
  auto* own = prop.gameObject().GetComponent<engine::SpriteRenderer>();
  // Without this the later equality would prove nothing, as it could have held from the start.
  ASSERT_NE(own->sprite(), replacement.sprite());

  prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
  prop.ClickItem();
  EXPECT_EQ(completed_, 1);
  // Leaves a second in which anything that put the old picture back or hid the prop would show up.
  TickSeconds(1.0);
  EXPECT_EQ(own->sprite(), replacement.sprite());
  EXPECT_TRUE(prop.gameObject().activeSelf());
}

TEST_F(ScriptedItemTest, ADressingTapAsksForTheDressUpInsteadOfGoingOn) {
  ScriptedItem& prop = MakeProp();
  int dressRequests = 0;
  prop.SetOnDressRequested([&dressRequests] { ++dressRequests; });
  prop.SetEventType(EVENT::DRESS);
  prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
  prop.ClickItem();
  EXPECT_EQ(dressRequests, 1);
  EXPECT_EQ(completed_, 0) << "the dress-up's end resumes the story";
  EXPECT_FALSE(prop.IsClick());
  EXPECT_FALSE(hint_->activeSelf());
}

TEST_F(ScriptedItemTest, TheFirstTapOfALevelIsLoggedOnceForThatLevel) {
  std::vector<std::string> events;
  engine::GameObject& kit = rt_.world().CreateObject("Services");
  kit.AddComponent<SDKManager>().SetAnalytics(std::make_unique<RecordingAnalytics>(events));
  ScriptedItem& prop = MakeProp();
  // Counts exact name matches and holds the list by reference, so each call sees the events logged
  // so far.
  const auto countOf = [&events](std::string_view name) {
    return std::count(events.begin(), events.end(), std::string(name));
  };
  UserData::SetCurrentLevel(3);
  // A tap clears the click state, so each round triggers the event step again before tapping.
  // Three full taps must still log one event.
  for (int tap = 0; tap < 3; ++tap) {
    prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
    prop.ClickItem();
  }
  EXPECT_EQ(countOf("Interact_story_3"), 1);
  // The same string, with the level number at its end, serves as event name and as once-only key
  // in UserData.
  EXPECT_EQ(UserData::CheckUniqueKey("Interact_story_3"), true);

  // A new level gives a new key, Interact_story_4, so its first tap is logged although level 3 has
  // had its own; the count for level 3 must not move.
  UserData::SetCurrentLevel(4);
  prop.OnTrigger(Step(SCRIPT_TYPE::EVENT, 0.0f));
  prop.ClickItem();
  EXPECT_EQ(countOf("Interact_story_4"), 1) << "each level has its own";
  EXPECT_EQ(countOf("Interact_story_3"), 1);
}

}  // namespace
}  // namespace game
