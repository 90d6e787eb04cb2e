/*
 * Checks how script text becomes a list of actions or a list of error messages, and how points
 * convert between game pixels and input pixels. Single lines run through two tables, one of lines
 * that must give exactly one action and one of lines that must give exactly one error and no
 * action. Whole scripts then check what depends on several lines together: the order of errors,
 * sorting by frame, and gestures that would overlap. The last table converts each point to input
 * pixels and back again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/platform/InputScript.h"

namespace engine {
namespace {

using Kind = ScriptedAction::Kind;

// Every script below is one line after a comment and a blank line, so the
// line reported is always 3.
InputScript ParseLine(const std::string& line) {
  return ParseInputScript("# a script\n\n" + line + "\n", "play.txt");
}

// The name becomes the test's suffix, so it may hold only letters, digits and underscores and must
// be unique in its table.
struct GoodLine {
  const char* name;
  const char* line;
  ScriptedAction expected;
  friend void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.line; }
};

class InputScriptGoodLineTest : public testing::TestWithParam<GoodLine> {};

TEST_P(InputScriptGoodLineTest, IsReadIntoItsAction) {
  const InputScript script = ParseLine(GetParam().line);
  // errors.front() runs only when the check fails, as GoogleTest evaluates the streamed message on
  // that path alone, so an empty list is not touched.
  ASSERT_TRUE(script.ok()) << script.errors.front();
  ASSERT_EQ(script.actions.size(), 1u);
  const ScriptedAction& got = script.actions.front();
  const ScriptedAction& want = GetParam().expected;
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.frame, want.frame);
  EXPECT_EQ(got.line, 3);
  // The fields are compared whatever the kind, so those a kind does not use, such as the key of a
  // tap, must keep their defaults.
  EXPECT_EQ(got.from, want.from);
  EXPECT_EQ(got.to, want.to);
  EXPECT_EQ(got.moveFrames, want.moveFrames);
  EXPECT_EQ(got.key, want.key);
  EXPECT_EQ(got.shot, want.shot);
}

// The action a good line should give, from its kind and frame on.
ScriptedAction Tap(int64_t frame, glm::vec2 at) {
  ScriptedAction action;
  action.kind = Kind::Tap;
  action.frame = frame;
  action.from = at;
  return action;
}

ScriptedAction Drag(int64_t frame, glm::vec2 from, glm::vec2 to, int moveFrames) {
  ScriptedAction action = Tap(frame, from);
  action.kind = Kind::Drag;
  action.to = to;
  action.moveFrames = moveFrames;
  return action;
}

ScriptedAction Key(int64_t frame, SDL_Keycode key) {
  ScriptedAction action;
  action.kind = Kind::Key;
  action.frame = frame;
  action.key = key;
  return action;
}

ScriptedAction Shot(int64_t frame, const char* file) {
  ScriptedAction action;
  action.kind = Kind::Shot;
  action.frame = frame;
  action.shot = file;
  return action;
}

// The edges count as inside the screen, so X 1080 is accepted here while 1200 is refused in the
// other table. A # within a word belongs to the file name, as in shot#2.png, and one after a space
// starts a comment. Spaces inside a key name or a path are kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptGoodLineTest,
    testing::Values(GoodLine{"Tap", "120 tap 540 960", Tap(120, {540, 960})},
                    GoodLine{"TapOnTheCorners", "1 tap 1080 0", Tap(1, {1080, 0})},
                    GoodLine{"TapBetweenPixels", "5 tap 10.5 1919.25", Tap(5, {10.5f, 1919.25f})},
                    GoodLine{"DragWithAComment", "  7   drag 100 200 300 400 24   # swipe up",
                             Drag(7, {100, 200}, {300, 400}, 24)},
                    GoodLine{"Key", "30 key F11", Key(30, SDLK_F11)},
                    GoodLine{"KeyInAnyCase", "30 key escape", Key(30, SDLK_ESCAPE)},
                    GoodLine{"KeyNamedInTwoWords", "30 key AC Back", Key(30, SDLK_AC_BACK)},
                    GoodLine{"ShotWithASpaceAndAHash",
                             "2200 shot out/after it/shot#2.png  # the end",
                             Shot(2200, "out/after it/shot#2.png")}),
    [](const testing::TestParamInfo<GoodLine>& param) { return param.param.name; });

struct BadLine {
  const char* name;
  const char* line;
  const char* message;
  friend void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }
};

class InputScriptBadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLineTest, IsReportedWithItsLineAndLeftOut) {
  const InputScript script = ParseLine(GetParam().line);
  EXPECT_TRUE(script.actions.empty());
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors.front(), std::string("play.txt:3: ") + GetParam().message);
}

// 1x is refused as a whole rather than read as 1, and 1921 is one pixel past the bottom edge. A
// comment is removed before the file name is looked for, so 'shot   # where?' counts as having no
// file.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    testing::Values(
        BadLine{"NoFrame", "tap 540 960", "'tap' is not a frame number"},
        BadLine{"OnlyAFrame", "120",
                "expected FRAME ACTION ..., such as '120 tap 540 960', not '120'"},
        BadLine{"FrameZero", "0 tap 1 1", "frame 0 never runs: the first frame is 1"},
        BadLine{"NegativeFrame", "-3 tap 1 1", "'-3' is not a frame number"},
        BadLine{"FractionalFrame", "1.5 tap 1 1", "'1.5' is not a frame number"},
        BadLine{"UnknownAction", "12 tip 1 1",
                "unknown action 'tip': expected tap, drag, key or shot"},
        BadLine{"TapShort", "12 tap 1", "tap expects X Y, got 1 value"},
        BadLine{"TapLong", "12 tap 1 2 3", "tap expects X Y, got 3 values"},
        BadLine{"TapNotANumber", "12 tap 1x 2", "'1x' is not a number"},
        BadLine{"TapRightOfTheScreen", "12 tap 1200 5", "X 1200 is outside the 1080x1920 screen"},
        BadLine{"TapAboveTheScreen", "12 tap 5 -1", "Y -1 is outside the 1080x1920 screen"},
        BadLine{"DragBelowTheScreen", "12 drag 1 2 3 1921 5",
                "Y 1921 is outside the 1080x1920 screen"},
        BadLine{"DragShort", "12 drag 1 2 3 4", "drag expects X1 Y1 X2 Y2 FRAMES, got 4 values"},
        BadLine{"DragInNoFrames", "12 drag 1 2 3 4 0",
                "the drag's FRAMES must be a whole number of at least 1, not '0'"},
        BadLine{"DragInPartFrames", "12 drag 1 2 3 4 2.5",
                "the drag's FRAMES must be a whole number of at least 1, not '2.5'"},
        BadLine{"KeyWithoutName", "12 key", "key needs a key name, such as F11"},
        BadLine{"UnknownKey", "12 key NoSuchKey", "unknown key 'NoSuchKey'"},
        BadLine{"ShotWithoutFile", "12 shot   # where?",
                "shot needs a file to save the screen to"}),
    [](const testing::TestParamInfo<BadLine>& param) { return param.param.name; });

TEST(InputScriptTest, ReportsEveryBadLineInOrderAndSortsTheRestByFrame) {
  const InputScript script = ParseInputScript(
      "300 tap 1 1\n"
      "oops\n"
      "100 key F11\n"
      "200 tap 99999 1\n"
      "100 shot a.png\n",
      "play.txt");
  ASSERT_EQ(script.errors.size(), 2u);
  // rfind with position 0 can match only at the start of the text, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(script.errors[0].rfind("play.txt:2: ", 0), 0u) << script.errors[0];
  EXPECT_EQ(script.errors[1].rfind("play.txt:4: ", 0), 0u) << script.errors[1];
  ASSERT_EQ(script.actions.size(), 3u);
  EXPECT_EQ(script.actions[0].line, 3) << "frame 100, first written";
  EXPECT_EQ(script.actions[1].line, 5) << "frame 100, written after";
  EXPECT_EQ(script.actions[2].line, 1);
}

TEST(InputScriptTest, AGestureMayNotStartWhileAnotherHoldsTheFinger) {
  // The tap at 10 holds the finger on frames 10 and 11; the drag at 20 on
  // frames 20 (press) to 24 (release after three moves). Keys and shots need
  // no finger.
  const InputScript script = ParseInputScript(
      "10 tap 5 5\n"
      "11 tap 6 6\n"
      "12 tap 7 7\n"
      "20 drag 0 0 10 10 3\n"
      "22 key F11\n"
      "23 shot a.png\n"
      "24 tap 1 1\n"
      "25 tap 2 2\n",
      "play.txt");
  // An overlapping gesture is reported but does not extend the hold. The tap at 11 would itself
  // last until 12, yet the tap at 12 is fine, and likewise the one at 25 after the refused tap at
  // 24.
  ASSERT_EQ(script.errors.size(), 2u);
  EXPECT_EQ(script.errors[0],
            "play.txt:2: the tap at frame 11 starts while the tap of line 1 still holds the "
            "finger (until frame 11)");
  EXPECT_EQ(script.errors[1],
            "play.txt:7: the tap at frame 24 starts while the drag of line 4 still holds the "
            "finger (until frame 24)");
  EXPECT_EQ(script.actions.size(), 8u) << "overlaps are reported, lines still read";
}

TEST(InputScriptTest, AFileThatCannotBeReadIsOneError) {
  // The path is relative, so the test needs a working directory without a file of this name. With
  // no line to point at, the message carries only the file name.
  const InputScript script = LoadInputScript("no-such-script.txt");
  ASSERT_EQ(script.errors.size(), 1u);
  EXPECT_EQ(script.errors.front(),
            "no-such-script.txt: cannot read the input script: there is no such file");
}

struct ScreenCase {
  Screen screen;
  glm::vec2 gamePoint;
  glm::vec2 inputPosition;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height << " (" << c.gamePoint.x << ", "
        << c.gamePoint.y << ")";
  }
};

class GameScreenPointTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(GameScreenPointTest, MapsTopLeftGamePixelsToTheInputsBottomLeftPixelsAndBack) {
  const ScreenCase& c = GetParam();
  const glm::vec2 input = GameScreenToInput(c.gamePoint, c.screen);
  EXPECT_FLOAT_EQ(input.x, c.inputPosition.x);
  EXPECT_FLOAT_EQ(input.y, c.inputPosition.y);
  const glm::vec2 back = InputToGameScreen(input, c.screen);
  EXPECT_FLOAT_EQ(back.x, c.gamePoint.x);
  EXPECT_FLOAT_EQ(back.y, c.gamePoint.y);
}

// Each case scales by the screen size over 1080x1920 and then flips Y. For 540x960, (540, 480)
// halves to (270, 240), and 960 - 240 gives 720. The last case is the bottom-right corner, which
// lands on Y 0.
INSTANTIATE_TEST_SUITE_P(Screens, GameScreenPointTest,
                         testing::Values(ScreenCase{{1080, 1920}, {540, 480}, {540, 1440}},
                                         ScreenCase{{1080, 1920}, {0, 0}, {0, 1920}},
                                         ScreenCase{{540, 960}, {540, 480}, {270, 720}},
                                         ScreenCase{{108, 192}, {1080, 1920}, {108, 0}}));

}  // namespace
}  // namespace engine
