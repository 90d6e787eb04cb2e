/*
 * Checks how Input turns a queue of fed pointer events into one consistent reading per frame. Feed
 * calls only queue; BeginFrame applies the queue up to and including one press or release, plus
 * the moves right behind it, and leaves later transitions for the following frames. Most cases are
 * tables that run through a single Input, so each frame builds on the state left by the one
 * before. The last test shows that Runtime::Tick does the same step at its start, so events have
 * to be fed before the tick that should see them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

enum class Fed { Press, Move, Release };

struct FedEvent {
  Fed kind;
  glm::vec2 position;
};

// What the game should read on one frame, after the events fed before it.
struct FrameCase {
  // An empty list is a frame without input: the position carries over, and the button state
  // changes only if an earlier transition is still queued. A press frame has both `down` and
  // `held` set; a release frame has `up` set and `held` already false.
  std::vector<FedEvent> fed;
  bool down = false;
  bool held = false;
  bool up = false;
  glm::vec2 position{0.0f};
};

struct SequenceCase {
  std::string name;
  std::vector<FrameCase> frames;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// object's raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.name;
}

void Feed(Input& input, const FedEvent& event) {
  switch (event.kind) {
    case Fed::Press:
      input.FeedPress(event.position);
      break;
    case Fed::Move:
      input.FeedMove(event.position);
      break;
    case Fed::Release:
      input.FeedRelease(event.position);
      break;
  }
}

class InputSequenceTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(InputSequenceTest, ReadsEachFrameAsFed) {
  Input input;
  int frame = 0;
  for (const FrameCase& expected : GetParam().frames) {
    // Feeding comes before BeginFrame, since events fed after it would show up one frame late and
    // every row would be off by one.
    for (const FedEvent& event : expected.fed) Feed(input, event);
    input.BeginFrame();
    SCOPED_TRACE("frame " + std::to_string(frame++));
    EXPECT_EQ(input.GetMouseButtonDown(), expected.down);
    EXPECT_EQ(input.GetMouseButton(), expected.held);
    EXPECT_EQ(input.GetMouseButtonUp(), expected.up);
    // The touch outlasts the button by one frame: on the release frame `held` is false but the
    // count is still 1, so the end of a touch can be read. It drops to 0 on the next frame.
    EXPECT_EQ(input.touchCount(), expected.held || expected.up ? 1 : 0);
    EXPECT_EQ(input.mousePosition(), expected.position);
  }
}

const glm::vec2 kA{100, 200};
const glm::vec2 kB{300, 400};
const glm::vec2 kC{500, 600};

// Each row is the fed events, then down, held, up and position. In TwoTapsInOneFrame four
// transitions arrive together and take four frames: press at kA, release at kA, press at kB,
// release at kC, then an idle frame at kC. An ignored repeat still moves the pointer, as the
// second release at kC shows. The closing lambda turns the case names into test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InputSequenceTest,
    testing::Values(
        SequenceCase{"PressHoldRelease",
                     {{{{Fed::Press, kA}}, true, true, false, kA},
                      {{}, false, true, false, kA},
                      {{{Fed::Move, kB}}, false, true, false, kB},
                      {{{Fed::Release, kB}}, false, false, true, kB},
                      {{}, false, false, false, kB}}},
        // A quick tap between two frames: the press is seen, then the release.
        SequenceCase{"PressAndReleaseInOneFrame",
                     {{{{Fed::Press, kA}, {Fed::Release, kB}}, true, true, false, kA},
                      {{}, false, false, true, kB},
                      {{}, false, false, false, kB}}},
        SequenceCase{"TwoTapsInOneFrame",
                     {{{{Fed::Press, kA}, {Fed::Release, kA}, {Fed::Press, kB}, {Fed::Release, kC}},
                       true,
                       true,
                       false,
                       kA},
                      {{}, false, false, true, kA},
                      {{}, true, true, false, kB},
                      {{}, false, false, true, kC},
                      {{}, false, false, false, kC}}},
        // Moves right after a press belong to the press's frame; moves after
        // the release wait with it.
        SequenceCase{"MovesKeepTheirPlaceAroundTransitions",
                     {{{{Fed::Move, kA},
                        {Fed::Press, kB},
                        {Fed::Move, kC},
                        {Fed::Release, kC},
                        {Fed::Move, kA}},
                       true,
                       true,
                       false,
                       kC},
                      {{}, false, false, true, kA},
                      {{}, false, false, false, kA}}},
        SequenceCase{"MovesWithoutPressOnlyMoveThePointer",
                     {{{{Fed::Move, kA}, {Fed::Move, kB}}, false, false, false, kB},
                      {{}, false, false, false, kB}}},
        // Repeated events from a backend are not new presses or releases.
        SequenceCase{"RepeatedPressWhileHeldIsIgnored",
                     {{{{Fed::Press, kA}}, true, true, false, kA},
                      {{{Fed::Press, kB}}, false, true, false, kB},
                      {{{Fed::Release, kB}, {Fed::Release, kC}}, false, false, true, kC},
                      {{}, false, false, false, kC}}},
        SequenceCase{"ReleaseWhileUpIsIgnored",
                     {{{{Fed::Release, kA}}, false, false, false, kA},
                      {{{Fed::Press, kB}}, true, true, false, kB}}}),
    [](const testing::TestParamInfo<SequenceCase>& testCase) { return testCase.param.name; });

TEST(InputTest, OnlyThePrimaryButtonExists) {
  Input input;
  input.FeedPress(kA);
  input.BeginFrame();
  // The release is queued but not applied yet, so the primary button is still down while the loop
  // asks about the others.
  input.FeedRelease(kA);
  for (int button : {1, 2, -1}) {
    EXPECT_FALSE(input.GetMouseButtonDown(button)) << button;
    EXPECT_FALSE(input.GetMouseButton(button)) << button;
  }
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButtonUp(1));
}

TEST(InputTest, EventsFedDuringAFrameWaitForTheNextFrame) {
  Input input;
  input.BeginFrame();
  input.FeedPress(kA);
  // The press is still in the queue, so neither the button nor the position has changed; code that
  // reads input twice within a frame gets the same answer.
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), glm::vec2(0.0f));
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonDown());
}

TEST(InputTest, UiHitTestIsAskedAtThePointer) {
  Input input;
  input.FeedMove(kB);
  input.BeginFrame();
  EXPECT_TRUE(input.UiLayersUnderPointer().empty());

  std::vector<glm::vec2> asked;
  // The pointer's y picks the answer: kB has y = 400 and gets layers 5 and 2, kA has y = 200 and
  // gets none.
  input.SetUiHitTest([&](glm::vec2 p) {
    asked.push_back(p);
    return p.y > 300 ? std::vector<int>{5, 2} : std::vector<int>{};
  });
  EXPECT_EQ(input.UiLayersUnderPointer(), (std::vector<int>{5, 2}));
  input.FeedMove(kA);
  input.BeginFrame();
  EXPECT_TRUE(input.UiLayersUnderPointer().empty());
  // One call per query, with the position of the current frame. The query made before the hit test
  // was set got an empty list and left no entry here.
  EXPECT_EQ(asked, (std::vector<glm::vec2>{kB, kA}));
}

TEST(InputTest, RuntimeAppliesFedEventsAtTheStartOfEachFrame) {
  Runtime rt;
  rt.input().FeedPress(kA);
  rt.input().FeedRelease(kA);
  // Both events were fed before this tick, yet it shows the press only; the release is held back
  // until the second tick.
  rt.Tick();
  EXPECT_TRUE(rt.input().GetMouseButtonDown());
  rt.Tick();
  EXPECT_TRUE(rt.input().GetMouseButtonUp());
  rt.Tick();
  EXPECT_FALSE(rt.input().GetMouseButtonUp());
}

}  // namespace
}  // namespace engine
