// Where the game's 9:16 picture sits in outputs of every shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ScreenFit.h"

namespace engine {
namespace {

constexpr glm::ivec2 kPortrait{9, 16};

TEST(ScreenFitTest, ThePictureIsAsLargeAsFitsAndCentred) {
  struct Case {
    std::string name;
    glm::ivec2 output;
    glm::ivec2 shape;
    ScreenRect fitted;
  };
  // The limiting side is kept whole and the other is derived from it. For 1000x900 the width is
  // 900 * 9 / 16 = 506.25, rounded up to 507, and the left band is 493 / 2 = 246. For 539x960 the
  // height is 539 * 16 / 9 = 958.2, rounded down to 958. A {0, 0} shape yields the whole output.
  const std::vector<Case> cases = {
      {"the phone", {1080, 1920}, kPortrait, {{0, 0}, {1080, 1920}}},
      {"the default window", {540, 960}, kPortrait, {{0, 0}, {540, 960}}},
      {"taller than 9:16", {450, 950}, kPortrait, {{0, 75}, {450, 800}}},
      {"a little wide", {700, 800}, kPortrait, {{125, 0}, {450, 800}}},
      {"landscape window", {1000, 900}, kPortrait, {{246, 0}, {507, 900}}},
      {"laptop fullscreen", {1366, 768}, kPortrait, {{467, 0}, {432, 768}}},
      {"monitor fullscreen", {1920, 1080}, kPortrait, {{656, 0}, {608, 1080}}},
      {"one pixel too wide", {541, 960}, kPortrait, {{0, 0}, {540, 960}}},
      {"one pixel too narrow", {539, 960}, kPortrait, {{0, 1}, {539, 958}}},
      {"no shape asked for", {1000, 900}, {0, 0}, {{0, 0}, {1000, 900}}},
      {"nothing to draw on", {0, 0}, kPortrait, {{0, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitPicture(c.output, c.shape), c.fitted);
  }
}

TEST(ScreenFitTest, NeverCutNeverNarrowerThanTheShapeAndTouchingTwoSides) {
  // Covers portrait and landscape outputs alike. The ASSERT forms end the test at the first bad
  // size, which the trace names, instead of reporting thousands.
  for (int w = 90; w <= 2600; w += 37) {
    for (int h = 90; h <= 2600; h += 41) {
      const ScreenRect fit = FitPicture({w, h}, kPortrait);
      SCOPED_TRACE(testing::Message() << w << "x" << h << " -> " << fit.size.x << "x" << fit.size.y
                                      << " at " << fit.origin.x << "," << fit.origin.y);
      ASSERT_GE(fit.origin.x, 0);
      ASSERT_GE(fit.origin.y, 0);
      ASSERT_LE(fit.origin.x + fit.size.x, w);
      ASSERT_LE(fit.origin.y + fit.size.y, h);
      // The main camera picks its field of view by "at least 9:16 wide".
      ASSERT_GE(fit.size.x * 16, fit.size.y * 9);
      // Within a pixel of the exact shape, and filling one side.
      ASSERT_LT(fit.size.x * 16 - fit.size.y * 9, 16 + 9);
      ASSERT_TRUE(fit.size.x == w || fit.size.y == h);
      // Centred: the bands on either side differ by at most a pixel.
      ASSERT_LE(std::abs((w - fit.size.x) - 2 * fit.origin.x), 1);
      // An odd remainder can't be split evenly: 1000 - 507 leaves 493, and an origin of 246 puts
      // 246 pixels on one side and 247 on the other.
      ASSERT_LE(std::abs((h - fit.size.y) - 2 * fit.origin.y), 1);
    }
  }
}

TEST(ScreenFitTest, ContainsItsPixelsAndNotTheBands) {
  // The picture spans x from 246 to 753 and y from 0 to 900. The low edges belong to it and the
  // high edges do not, so 752.9 is inside and 753.0 is already in the band.
  const ScreenRect fit = FitPicture({1000, 900}, kPortrait);
  EXPECT_TRUE(fit.Contains({246.0f, 0.0f}));
  EXPECT_TRUE(fit.Contains({752.9f, 899.9f}));
  EXPECT_FALSE(fit.Contains({245.9f, 450.0f}));
  EXPECT_FALSE(fit.Contains({753.0f, 450.0f}));
  EXPECT_FALSE(fit.Contains({500.0f, 900.0f}));
}

}  // namespace
}  // namespace engine
