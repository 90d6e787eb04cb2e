/*
 * Checks that a PointerScript plays queued gestures into an Input one frame at a time. Step feeds
 * the events of one frame, and BeginFrame, called directly or by Runtime::Tick, then makes them
 * readable, so Step has to come first in each round. The table cases compare a whole recorded
 * playback with the expected frames; the remaining tests cover an empty script, steps added during
 * playback and a full Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerScript.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// One frame as the game reads it: 'v' pressed, '-' held, '^' released,
// '.' up.
struct Seen {
  char state;
  glm::vec2 position;
  // Compares the floats exactly, so expected positions must be values the interpolation hits
  // without rounding, such as quarters of 100.
  friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "'" << s.state << "' (" << s.position.x << ", " << s.position.y << ")";
}

// Plays the script frame by frame, like the runtime would, plus `extra`
// frames after it finishes.
std::vector<Seen> Play(PointerScript& script, int extra = 0) {
  Input input;
  std::vector<Seen> seen;
  // `extra` is counted down only once the script has finished, because || skips its right side
  // until then. The limit of 1000 frames turns a script that never finishes into a failed
  // comparison instead of a hang.
  for (int guard = 0; guard < 1000 && (!script.finished() || extra-- > 0); ++guard) {
    script.Step(input);
    input.BeginFrame();
    // Down has to be asked before held, because both are true on the press frame and it would
    // otherwise be recorded as '-'.
    const char state = input.GetMouseButtonDown() ? 'v'
                       : input.GetMouseButtonUp() ? '^'
                       : input.GetMouseButton()   ? '-'
                                                  : '.';
    seen.push_back({state, input.mousePosition()});
  }
  return seen;
}

struct ScriptCase {
  std::string name;
  PointerScript script;
  std::vector<Seen> expected;
};
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.name;
}

class PointerScriptPlayTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(PointerScriptPlayTest, FeedsOneFrameAtATime) {
  // Playing uses the script up and GetParam returns a const reference, so the test plays a copy.
  PointerScript script = GetParam().script;
  EXPECT_EQ(Play(script), GetParam().expected);
  EXPECT_TRUE(script.finished());
}

// Press and release take a frame each and the moves lie between them: a drag to (100, 40) in 4
// steps advances by (25, 10) a frame and lasts 6 frames. Zero or negative Wait and Hold counts
// take no frame at all, whereas MoveTo with 0 frames still takes one and jumps straight to its
// target.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PointerScriptPlayTest,
    testing::Values(
        ScriptCase{"Tap", PointerScript().Tap({10, 20}), {{'v', {10, 20}}, {'^', {10, 20}}}},
        ScriptCase{"DragInterpolatesOneStepPerFrame",
                   PointerScript().Drag({0, 0}, {100, 40}, 4),
                   {{'v', {0, 0}},
                    {'-', {25, 10}},
                    {'-', {50, 20}},
                    {'-', {75, 30}},
                    {'-', {100, 40}},
                    {'^', {100, 40}}}},
        // "Swipe up 100 pixels": y grows upwards on screen.
        ScriptCase{"SwipeTravelsTheOffset",
                   PointerScript().Swipe({540, 400}, {0, 100}, 2),
                   {{'v', {540, 400}}, {'-', {540, 450}}, {'-', {540, 500}}, {'^', {540, 500}}}},
        ScriptCase{"HoldAndWaitFeedNothing",
                   PointerScript().Press({5, 5}).Hold(2).Release().Wait(2).Tap({7, 7}),
                   {{'v', {5, 5}},
                    {'-', {5, 5}},
                    {'-', {5, 5}},
                    {'^', {5, 5}},
                    {'.', {5, 5}},
                    {'.', {5, 5}},
                    {'v', {7, 7}},
                    {'^', {7, 7}}}},
        ScriptCase{"ZeroFrameWaitTakesNoFrame",
                   PointerScript().Tap({1, 1}).Wait(0).Hold(-3).Tap({2, 2}),
                   {{'v', {1, 1}}, {'^', {1, 1}}, {'v', {2, 2}}, {'^', {2, 2}}}},
        // A move begins where earlier steps left the pointer, also when the
        // pointer is up (hovering on the desktop).
        ScriptCase{
            "MoveStartsFromTheCurrentPosition",
            PointerScript().Tap({10, 10}).MoveTo({30, 10}, 2).MoveTo({30, 50}, 0),
            {{'v', {10, 10}}, {'^', {10, 10}}, {'.', {20, 10}}, {'.', {30, 10}}, {'.', {30, 50}}}}),
    [](const testing::TestParamInfo<ScriptCase>& testCase) { return testCase.param.name; });

TEST(PointerScriptTest, EmptyScriptIsFinishedAndFeedsNothing) {
  PointerScript script;
  EXPECT_TRUE(script.finished());
  // Both frames come from `extra`, since a finished script makes Play stop at once without it.
  EXPECT_EQ(Play(script, 2), (std::vector<Seen>{{'.', {0, 0}}, {'.', {0, 0}}}));
}

TEST(PointerScriptTest, StepsQueuedWhilePlayingRunAfterTheRest) {
  PointerScript script;
  script.Press({1, 2});
  Input input;
  script.Step(input);
  input.BeginFrame();
  // Queued after the press has already been played, which leaves the script with one more frame to
  // go.
  script.Release();
  EXPECT_FALSE(script.finished());
  script.Step(input);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_TRUE(script.finished());
}

TEST(PointerScriptTest, DrivesTheRuntimeInput) {
  Runtime rt;
  PointerScript script;
  script.Drag({100, 100}, {100, 300}, 2);
  std::vector<float> heldHeights;
  while (!script.finished()) {
    // Tick applies fed events at its start, so stepping after it would delay each event by a
    // frame.
    script.Step(rt.input());
    rt.Tick();
    if (rt.input().GetMouseButton()) heldHeights.push_back(rt.input().mousePosition().y);
  }
  // The press frame counts as held at 100, then the two moves reach 200 and 300. The release frame
  // is not held and adds no entry.
  EXPECT_EQ(heldHeights, (std::vector<float>{100, 200, 300}));
  EXPECT_TRUE(rt.input().GetMouseButtonUp());
}

}  // namespace
}  // namespace engine
