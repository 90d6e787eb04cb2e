/*
 * Lays out short strings, some with colour tags, rasterizes them and reads the pixels back. The
 * layout supplies the expected geometry (bounds, glyph positions, line height), and the bitmap's
 * origin ties its columns and rows back to layout coordinates. Instead of comparing against stored
 * images, the tests count inked pixels, check colours pixel by pixel or compare two renderings
 * with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/TextRasterizer.h"
#include "tests/engine/text/FontFixture.h"

namespace engine {
namespace {

class TextRasterizerTest : public testing::FontFixture {
 protected:
  // Any alpha above zero counts as a whole pixel, so faint antialiased edges weigh the same as
  // solid ones.
  static int InkedPixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) count += image.Get(x, y).a > 0 ? 1 : 0;
    }
    return count;
  }
};

TEST_F(TextRasterizerTest, BitmapCoversTheLinesAndHoldsInk) {
  const TextLayout layout = TextLayout::Build("Paper Doll\nDiary", Style(40), {400.0f, 300.0f});
  const TextBitmap bitmap = RasterizeText(layout);
  ASSERT_FALSE(bitmap.empty());
  // The origin drops the fraction of the bounds' minimum and the size rounds up: a minimum of 3.7
  // gives 3 and a width of 80.2 gives 81.
  EXPECT_EQ(bitmap.origin, glm::ivec2(layout.boundsMin()));
  EXPECT_EQ(bitmap.size(), glm::ivec2(glm::ceil(layout.boundsSize())));
  EXPECT_GT(InkedPixels(bitmap.image), 200);
}

// Marks stacked over a letter ("ể") reach above the face's ascent, which
// lowers the whole line when it is drawn; its descenders and marks below
// ("ậ", "g") must still be painted, not cut off at the line's bottom.
TEST_F(TextRasterizerTest, ALineWithStackedMarksKeepsItsLowestInk) {
  auto ink = [this](std::string_view text) {
    return InkedPixels(RasterizeText(TextLayout::Build(text, Style(40), {600.0f, 300.0f})).image);
  };
  const int stacked = ink("ể");
  const int low = ink("ậg");
  const int together = ink("ểậg");
  ASSERT_GT(stacked, 0);
  ASSERT_GT(low, 0);
  // The sum is multiplied before the integer division: 400 and 600 pixels demand 950, whereas 95 /
  // 100 on its own would be zero.
  EXPECT_GE(together, (stacked + low) * 95 / 100)
      << "the lowest rows of the line are missing: " << together << " inked pixels, not about "
      << stacked + low;
}

TEST_F(TextRasterizerTest, EmptyTextPaintsNothing) {
  EXPECT_TRUE(RasterizeText(TextLayout::Build("", Style(), {100.0f, 100.0f})).empty());
  EXPECT_TRUE(RasterizeText(TextLayout::Build("   ", Style(), {100.0f, 100.0f})).empty());
}

TEST_F(TextRasterizerTest, InkTakesTheColourOfItsCharacter) {
  TextStyle style = Style(40);
  style.color = {0.0f, 0.0f, 1.0f, 1.0f};
  const TextLayout layout = TextLayout::Build("MM<color=#FF0000>MM</color>", style, {});
  const TextBitmap bitmap = RasterizeText(layout);
  ASSERT_FALSE(bitmap.empty());
  // Tags produce no glyphs, so index 2 is the third M, the first red one. Subtracting the origin
  // turns its layout x into a bitmap column.
  const float split = layout.glyphs()[2].position.x - static_cast<float>(bitmap.origin.x);
  int blue = 0;
  int red = 0;
  for (int y = 0; y < bitmap.image.height; ++y) {
    for (int x = 0; x < bitmap.image.width; ++x) {
      const Rgba8 p = bitmap.image.Get(x, y);
      if (p.a == 0) continue;
      const bool left = static_cast<float>(x) < split;
      // Exact 0 or 255 even on partly covered edge pixels means coverage goes into alpha alone;
      // colours multiplied by alpha would fail here.
      EXPECT_EQ(p.r, left ? 0 : 255) << x << "," << y;
      EXPECT_EQ(p.b, left ? 255 : 0) << x << "," << y;
      (left ? blue : red) += 1;
    }
  }
  EXPECT_GT(blue, 50);
  EXPECT_GT(red, 50);
}

TEST_F(TextRasterizerTest, TransparentTailHidesTheTailAndLeavesTheHeadAsItWas) {
  TextStyle style = Style(36);
  const glm::vec2 box(360.0f, 0.0f);
  const std::string text = "Choose a dress for your doll";
  const TextBitmap plain = RasterizeText(TextLayout::Build(text, style, box));
  const TextLayout typedLayout =
      TextLayout::Build("Choose a <color=#00000000>dress for your doll</color>", style, box);
  const TextBitmap typed = RasterizeText(typedLayout);
  // Pixels are compared at equal x and y below, which means nothing unless both bitmaps share one
  // grid.
  ASSERT_EQ(plain.size(), typed.size());
  ASSERT_EQ(plain.origin, typed.origin);
  // Everything from the column of the "d" of "dress" on (and every later
  // line) is clear.
  const auto dress = std::find_if(typedLayout.glyphs().begin(), typedLayout.glyphs().end(),
                                  [](const LaidOutGlyph& g) { return g.begin == 9; });
  // "Choose a " is nine bytes, so offset 9 is the "d" when offsets count the text without its
  // tags.
  ASSERT_NE(dress, typedLayout.glyphs().end());
  const LaidOutGlyph& firstHidden = *dress;
  const int lineHeight = static_cast<int>(typedLayout.lineHeight());
  for (int y = 0; y < typed.image.height; ++y) {
    for (int x = 0; x < typed.image.width; ++x) {
      const glm::vec2 at = glm::vec2(x, y) + glm::vec2(typed.origin);
      const bool hidden =
          at.y >= firstHidden.position.y + static_cast<float>(lineHeight) ||
          (at.y >= firstHidden.position.y && at.x >= std::round(firstHidden.position.x));
      if (hidden) {
        EXPECT_EQ(typed.image.Get(x, y).a, 0) << x << "," << y;
      } else {
        EXPECT_EQ(typed.image.Get(x, y), plain.image.Get(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(InkedPixels(typed.image), 0);
}

}  // namespace
}  // namespace engine
