// Where the desktop window opens: the largest portrait window up to the
// preferred size whose frame fits the display's usable area, centred.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/WindowPlacement.h"

namespace engine {
namespace {

TEST(WindowPlacementTest, TheWindowAndItsTitleBarFitTheUsableArea) {
  struct Case {
    std::string name;
    glm::ivec2 preferred;
    ScreenRect usable;
    WindowBorders borders;
    WindowPlacement placed;
  };
  const std::vector<Case> cases = {
      {"room to spare", {540, 960}, {{0, 0}, {1920, 1040}}, {.top = 37}, {{690, 58}, {540, 960}}},
      // 1366x768 less a 32-point panel at the top: 699 points under the
      // title bar, so 43 steps of 9x16.
      {"laptop with a panel",
       {540, 960},
       {{0, 32}, {1366, 736}},
       {.top = 37},
       {{489, 74}, {387, 688}}},
      {"no window manager", {540, 960}, {{0, 0}, {1366, 768}}, {}, {{467, 0}, {432, 768}}},
      {"second monitor",
       {540, 960},
       {{1920, 0}, {1280, 1024}},
       {.top = 30},
       {{2290, 47}, {540, 960}}},
      {"frame on every side",
       {540, 960},
       {{0, 0}, {800, 600}},
       {.top = 30, .left = 4, .bottom = 4, .right = 4},
       {{242, 33}, {315, 560}}},
      {"a saved size that fits", {450, 800}, {{0, 0}, {1920, 1040}}, {}, {{735, 120}, {450, 800}}},
      {"a saved size too tall", {450, 800}, {{0, 0}, {1366, 768}}, {}, {{467, 0}, {432, 768}}},
      {"a shape without small steps",
       {541, 960},
       {{0, 0}, {1366, 768}},
       {},
       {{467, 0}, {432, 768}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceWindow(c.preferred, c.usable, c.borders), c.placed);
  }
}

}  // namespace
}  // namespace engine
