// The one runner of scripted steps (stories, their opening dialogs and the
// dialog of doll selection): delays, chains of instant steps, steps without
// a target, and the end of the list.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/Interfaces.h"
#include "game/core/StepRunner.h"

namespace game {
namespace {

// A step target that notes when it is asked to perform.
class NotingPerformer : public engine::Component, public IScriptedEvent {
 public:
  // Must be set before the step is triggered, because OnTrigger uses it without a null check.
  std::vector<std::string>* log = nullptr;
  // The test names each object after its step's target, so the expected lists can be written as
  // plain names in trigger order.
  void OnTrigger(const ScriptedEvent&) override { log->push_back(name()); }
  // Nothing here tells the runner that a performance is over, so a normal step stays the current
  // one. That is why the cases that stop on a performing step expect the list to be unfinished.
  void CompleteEvent() override {}
  void StartJiggling() override {}
};

// Carries no behaviour. The runner needs a component as its owner, and its delays run among that
// component's coroutines.
class RunnerOwner : public engine::Component {};

// The defaults describe a normal step that performs, so {"C"} is enough for one, while {"", true,
// false, 2.0f} is a pause of two seconds without a target.
struct StepSpec {
  std::string target;  // empty: no target
  bool performs = true;
  bool instant = false;
  float delay = 0.0f;  // above 0: a DELAY step
};

struct RunnerCase {
  std::string name;
  std::vector<StepSpec> steps;
  double seconds;                      // waited after the first step starts
  std::vector<std::string> performed;  // in the order the targets were triggered
  int index;                           // the runner's step afterwards
  bool finished;

  // GoogleTest finds this by its name and prints a failing parameter as the case name instead of
  // its raw bytes.
  friend void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }
};

class StepRunnerTest : public ::testing::TestWithParam<RunnerCase> {
 protected:
  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
};

TEST_P(StepRunnerTest, PlaysStepsByTheStoryRules) {
  const RunnerCase& c = GetParam();
  std::vector<std::string> performed;
  std::vector<engine::GameObject*> targets;
  std::vector<ScriptedEvent> steps;
  for (const StepSpec& spec : c.steps) {
    ScriptedEvent step;
    step.IsInstant = spec.instant;
    if (spec.delay > 0.0f) {
      step.ScriptType = ScriptedEvent::SCRIPT_TYPE::DELAY;
      step.Duration = spec.delay;
    }
    if (!spec.target.empty()) {
      engine::GameObject& target = rt_.world().CreateObject(spec.target);
      // Without this component the target is a plain object that the runner can show but not
      // drive.
      if (spec.performs) target.AddComponent<NotingPerformer>().log = &performed;
      // Targets start hidden, so one that is active at the end must have been shown by the runner.
      target.SetActive(false);
      targets.push_back(&target);
      step.Target = &target;
    }
    steps.push_back(step);
  }
  auto& owner = rt_.world().CreateObject("Owner").AddComponent<RunnerOwner>();
  StepRunner runner(owner);
  runner.SetSteps(steps);
  int finished = 0;
  int shaken = 0;
  runner.SetOnFinished([&finished] { ++finished; });
  runner.SetOnTriggered([&shaken](const ScriptedEvent&) { ++shaken; });

  runner.Next();  // from before the first step
  // A frame counts as a sixtieth of a second, and the added half rounds to the nearest frame: 1.9
  // seconds give 114 frames and 2.1 give 126, on either side of a two-second delay. With 0.0
  // seconds no frame runs, so those cases must get their whole result within Next.
  for (int i = 0; i < static_cast<int>(c.seconds * 60.0 + 0.5); ++i) rt_.Tick();

  EXPECT_EQ(performed, c.performed);
  EXPECT_EQ(runner.CurrentIndex(), c.index);
  EXPECT_EQ(finished, c.finished ? 1 : 0);
  int shown = 0;
  for (engine::GameObject* target : targets) shown += target->activeSelf() ? 1 : 0;
  // The callback counts steps and the loop counts active objects, so a target shown without a
  // report, or reported without being shown, makes the two differ.
  EXPECT_EQ(shaken, shown) << "every target that was shown was reported as triggered";
}

// In the first case one call of Next passes the instant steps A and B and stops at C, index 2,
// with the triggers in the order C, B, A. A finished list leaves the index equal to its length: 1
// after the lone instant step, 2 after the closing delay, 0 for the empty list. The case names
// become test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, StepRunnerTest,
    ::testing::Values(
        RunnerCase{"InstantStepsStartWithTheNextNormalOneLastFirst",
                   {{"A", true, true}, {"B", true, true}, {"C"}},
                   0.0,
                   {"C", "B", "A"},
                   2,
                   false},
        RunnerCase{
            "AnInstantLastStepEndsTheListAndStillPlays", {{"A", true, true}}, 0.0, {"A"}, 1, true},
        RunnerCase{
            "ADelayHoldsForItsDuration", {{"", true, false, 2.0f}, {"A"}}, 1.9, {}, 0, false},
        RunnerCase{"AfterTheDelayTheNextStepStarts",
                   {{"", true, false, 2.0f}, {"A"}},
                   2.1,
                   {"A"},
                   1,
                   false},
        RunnerCase{"ADelayAtTheEndFinishesTheList",
                   {{"A", true, true}, {"", true, false, 0.5f}},
                   0.6,
                   {"A"},
                   2,
                   true},
        RunnerCase{"AStepWithoutATargetStartsNothing", {{""}, {"A"}}, 3.0, {}, 0, false},
        RunnerCase{"ATargetThatCannotPerformIsShownButNotDriven",
                   {{"Prop", false}, {"A"}},
                   3.0,
                   {},
                   0,
                   false},
        RunnerCase{"AnEmptyListFinishesAtOnce", {}, 0.0, {}, 0, true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(StepRunnerStopTest, StoppingTheOwnersSequencesStopsADelay) {
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  std::vector<std::string> performed;
  engine::GameObject& target = rt.world().CreateObject("A");
  target.AddComponent<NotingPerformer>().log = &performed;
  ScriptedEvent pause;
  pause.ScriptType = ScriptedEvent::SCRIPT_TYPE::DELAY;
  pause.Duration = 1.0f;
  ScriptedEvent line;
  line.Target = &target;
  auto& owner = rt.world().CreateObject("Owner").AddComponent<RunnerOwner>();
  StepRunner runner(owner);
  runner.SetSteps({pause, line});
  // Placing the index and triggering starts the given step directly, without the move forward that
  // Next makes.
  runner.SetCurrentIndex(0);
  runner.TriggerCurrent();
  owner.StopAllCoroutines();
  // 120 frames are about two seconds, twice the delay. A pause that had survived the stop would
  // have ended by now, moved the index to 1 and triggered A.
  for (int i = 0; i < 120; ++i) rt.Tick();
  EXPECT_TRUE(performed.empty());
  EXPECT_EQ(runner.CurrentIndex(), 0);
}

}  // namespace
}  // namespace game
