/*
 * Checks how text is broken into lines, aligned in a box and coloured. The tests build a
 * TextLayout, or measure through MeasureText, from a string, a TextStyle and a size, then read
 * back lines and glyphs. FontFixture loads the display font first and stops the test if it is
 * missing. Its Style() defaults to 32 pixels, so checks that measure text themselves must use the
 * face of that same size. Lines and glyphs point into the visible text by byte offset, with tags
 * already removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Shaping.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/text/FontFixture.h"

namespace engine {
namespace {

using testing::FontFixture;

// Plain ASCII, 84 bytes long, so a byte offset is also a character index and the text may be cut
// at any offset.
constexpr std::string_view kSentence =
    "Pick a dress, a pair of shoes and a hat for your doll, then show her to your friends";

// The end offset is not included, so an empty line gives an empty string. The offsets belong to
// visibleText() and would be wrong for the markup.
std::string LineText(const TextLayout& layout, const LaidOutLine& line) {
  return layout.visibleText().substr(line.begin, line.end - line.begin);
}

// Rebuilds the text from its lines. Pass a space where lines broke at spaces, since the line
// ranges leave that space out, and an empty separator where words were broken between characters.
// Empty lines at the start add no separator.
std::string JoinedLines(const TextLayout& layout, std::string_view separator) {
  std::string joined;
  for (const LaidOutLine& line : layout.lines()) {
    if (!joined.empty()) joined += separator;
    joined += LineText(layout, line);
  }
  return joined;
}

class TextLayoutTest : public FontFixture {};

// FontFixture is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base. The leading :: is needed because plain testing
// means engine::testing inside this namespace.
class WrapWidthTest : public TextLayoutTest, public ::testing::WithParamInterface<float> {};

TEST_P(WrapWidthTest, LongSentenceBreaksIntoLinesWithinTheWidth) {
  const float width = GetParam();
  const TextLayout layout = TextLayout::Build(kSentence, Style(), {width, 0.0f});
  // Makes sure wrapping really took place, as a single line would leave the breaks untested.
  EXPECT_GT(layout.lineCount(), 1);
  TTF_Font* face = font_.AtSize(32);
  for (const LaidOutLine& line : layout.lines()) {
    EXPECT_LE(line.width, width) << LineText(layout, line);
    // An exact match: the stored width is that of the line's own text, without the space at the
    // break.
    EXPECT_EQ(line.width, MeasureShapedWidth(face, LineText(layout, line)));
  }
  // Breaks happen at spaces only, and every word is kept in order.
  EXPECT_EQ(JoinedLines(layout, " "), kSentence);
}

// Wrapping is greedy. The first word of the following line, added with a space, must exceed the
// width, or it should have stayed on the line above. The last line has no follower and is skipped.
TEST_P(WrapWidthTest, EachLineIsAsFullAsItCanBe) {
  const float width = GetParam();
  const TextLayout layout = TextLayout::Build(kSentence, Style(), {width, 0.0f});
  TTF_Font* face = font_.AtSize(32);
  for (int i = 0; i + 1 < layout.lineCount(); ++i) {
    const std::string next = LineText(layout, layout.lines()[i + 1]);
    // When the next line is a single word, find returns npos and substr takes the whole line.
    const std::string withNextWord =
        LineText(layout, layout.lines()[i]) + " " + next.substr(0, next.find(' '));
    EXPECT_GT(MeasureShapedWidth(face, withNextWord), width) << withNextWord;
  }
}

// The widths must be smaller than the unwrapped sentence and wide enough for its longest word. A
// word broken in the middle would come back from JoinedLines with an extra space.
INSTANTIATE_TEST_SUITE_P(Widths, WrapWidthTest, ::testing::Values(180.0f, 300.0f, 520.0f));

TEST_F(TextLayoutTest, WordLongerThanTheWidthBreaksBetweenCharacters) {
  const std::string word = "Supercalifragilisticexpialidocious";
  const TextLayout layout = TextLayout::Build(word, Style(), {120.0f, 0.0f});
  EXPECT_GT(layout.lineCount(), 2);
  for (const LaidOutLine& line : layout.lines()) {
    EXPECT_LE(line.width, 120.0f);
    // A line must take at least one character, or breaking a long word would make no progress.
    EXPECT_GT(line.end, line.begin);
  }
  EXPECT_EQ(JoinedLines(layout, ""), word);
}

// Where not even one character fits, a line still takes one and runs over the width, so four
// letters make four lines.
TEST_F(TextLayoutTest, WidthNarrowerThanOneCharacterStillPlacesEveryCharacter) {
  const TextLayout layout = TextLayout::Build("Doll", Style(), {1.0f, 0.0f});
  EXPECT_EQ(layout.lineCount(), 4);
  EXPECT_EQ(JoinedLines(layout, ""), "Doll");
}

TEST_F(TextLayoutTest, WrappingNeverSplitsALetterFromItsAccent) {
  // "ọ" written as o + combining dot below, and "ủ" as u + hook above; at a
  // tiny width every character gets a line of its own, marks included.
  const std::string decomposed = "Cho\xCC\xA3n bu\xCC\x89";
  const TextLayout layout = TextLayout::Build(decomposed, Style(), {1.0f, 0.0f});
  const std::vector<std::string> expected = {"C", "h", "o\xCC\xA3", "n", "b", "u\xCC\x89"};
  // The space between the words gets no line. Stopping on a wrong count also keeps the index in
  // the loop within range.
  ASSERT_EQ(layout.lineCount(), static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(LineText(layout, layout.lines()[i]), expected[i]);
  }
  // Six glyphs: a letter and its mark count as one, and the space lost at the break has none.
  EXPECT_EQ(layout.glyphs().size(), expected.size());
}

TEST_F(TextLayoutTest, NewlinesAlwaysBreakAndEmptyLinesKeepTheirHeight) {
  // A box width of 0 sets no limit, unlike the width of 1 above: "Bottom" stays in one piece.
  const TextLayout layout = TextLayout::Build("Top\n\nBottom", Style(), {0.0f, 0.0f});
  ASSERT_EQ(layout.lineCount(), 3);
  EXPECT_EQ(LineText(layout, layout.lines()[0]), "Top");
  EXPECT_EQ(LineText(layout, layout.lines()[1]), "");
  EXPECT_EQ(LineText(layout, layout.lines()[2]), "Bottom");
  EXPECT_FLOAT_EQ(layout.lines()[2].position.y, 2.0f * layout.lineAdvance());
  // The last line adds its height and not a full advance, so three lines measure two advances plus
  // one line height.
  EXPECT_FLOAT_EQ(layout.textSize().y, 2.0f * layout.lineAdvance() + layout.lineHeight());
}

TEST_F(TextLayoutTest, WithoutWrappingALineRunsPastTheBox) {
  TextStyle style = Style();
  style.wrap = false;
  const TextLayout layout = TextLayout::Build(kSentence, style, {200.0f, 0.0f});
  ASSERT_EQ(layout.lineCount(), 1);
  // The width is reported in full and not cut to the box.
  EXPECT_GT(layout.lines()[0].width, 200.0f);
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenLines) {
  TextStyle style = Style();
  const TextLayout single = TextLayout::Build("one\ntwo", style, {});
  style.lineSpacing = 1.5f;
  const TextLayout spaced = TextLayout::Build("one\ntwo", style, {});
  EXPECT_FLOAT_EQ(spaced.lineAdvance(), single.lineAdvance() * 1.5f);
  // The first line sits at 0, so the second line's offset is one advance and grows by the same
  // factor. The placed position may differ by up to half a pixel.
  EXPECT_NEAR(spaced.lines()[1].position.y, single.lines()[1].position.y * 1.5f, 0.5f);
}

// The size comes from the text and not the box, so it is zero even in a box of 300 by 100.
TEST_F(TextLayoutTest, EmptyTextHasNoLinesAndNoSize) {
  const TextLayout layout = TextLayout::Build("", Style(), {300.0f, 100.0f});
  EXPECT_TRUE(layout.empty());
  EXPECT_EQ(layout.textSize(), glm::vec2(0.0f));
}

TEST_F(TextLayoutTest, GlyphsAdvanceLeftToRightAndEndAtTheLineWidth) {
  const TextLayout layout = TextLayout::Build("AVATAR wave", Style(), {});
  ASSERT_EQ(layout.lineCount(), 1);
  const auto& glyphs = layout.glyphs();
  // Six letters, a space and four letters: a space inside a line does have a glyph.
  ASSERT_EQ(glyphs.size(), 11u);
  float expectedX = 0.0f;
  for (const LaidOutGlyph& glyph : glyphs) {
    // The position must equal the sum of the advances before it, so any kerning between letters
    // has to be part of the advance.
    EXPECT_FLOAT_EQ(glyph.position.x, expectedX);
    EXPECT_GE(glyph.advance, 0.0f);
    expectedX += glyph.advance;
  }
  EXPECT_FLOAT_EQ(expectedX, layout.lines()[0].width);
}

struct AlignmentCase {
  HorizontalAlignment horizontal;
  VerticalAlignment vertical;
  float expectedX;  // as a share of the free width
  float expectedY;  // as a share of the free height

  friend void PrintTo(const AlignmentCase& c, std::ostream* os) {
    *os << "horizontal " << static_cast<int>(c.horizontal) << ", vertical "
        << static_cast<int>(c.vertical);
  }
};

class AlignmentTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTest, LinesSitAtTheAlignedOffsetInTheBox) {
  const AlignmentCase& c = GetParam();
  TextStyle style = Style();
  style.horizontal = c.horizontal;
  style.vertical = c.vertical;
  const glm::vec2 box(600.0f, 400.0f);
  const TextLayout layout = TextLayout::Build("Hello\nmy lovely doll", style, box);
  ASSERT_EQ(layout.lineCount(), 2);
  const float freeHeight = box.y - layout.textSize().y;
  for (const LaidOutLine& line : layout.lines()) {
    EXPECT_NEAR(line.position.x, (box.x - line.width) * c.expectedX, 0.5f);
  }
  EXPECT_NEAR(layout.lines()[0].position.y, freeHeight * c.expectedY, 0.5f);
  EXPECT_NEAR(layout.boundsMin().y, freeHeight * c.expectedY, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    AllNine, AlignmentTest,
    ::testing::Values(
        AlignmentCase{HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        AlignmentCase{HorizontalAlignment::Center, VerticalAlignment::Top, 0.5f, 0.0f},
        AlignmentCase{HorizontalAlignment::Right, VerticalAlignment::Top, 1.0f, 0.0f},
        AlignmentCase{HorizontalAlignment::Left, VerticalAlignment::Middle, 0.0f, 0.5f},
        AlignmentCase{HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
        AlignmentCase{HorizontalAlignment::Right, VerticalAlignment::Middle, 1.0f, 0.5f},
        AlignmentCase{HorizontalAlignment::Left, VerticalAlignment::Bottom, 0.0f, 1.0f},
        AlignmentCase{HorizontalAlignment::Center, VerticalAlignment::Bottom, 0.5f, 1.0f},
        AlignmentCase{HorizontalAlignment::Right, VerticalAlignment::Bottom, 1.0f, 1.0f}));

// The space at a break must not count in the width. If it did, the last visible letter would stop
// short of the right edge at 300 by the width of that space.
TEST_F(TextLayoutTest, HangingSpacesDoNotShiftRightAlignedLines) {
  TextStyle style = Style();
  style.horizontal = HorizontalAlignment::Right;
  const TextLayout layout = TextLayout::Build(kSentence, style, {300.0f, 0.0f});
  ASSERT_GT(layout.lineCount(), 1);
  for (const LaidOutLine& line : layout.lines()) {
    EXPECT_NEAR(line.position.x + line.width, 300.0f, 0.5f) << LineText(layout, line);
  }
}

TEST_F(TextLayoutTest, GlyphColoursFollowTheTags) {
  TextStyle style = Style();
  style.color = {0.0f, 0.0f, 0.0f, 1.0f};
  const TextLayout layout =
      TextLayout::Build("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e", style, {});
  // Closing the inner tag brings back red for "d", and closing the outer one brings back the
  // style's black for "e". The inner alpha 80 is 128 of 255. Each letter has one glyph, so glyph
  // and character indexes agree.
  const std::vector<glm::vec4> expected = {
      {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 128.0f / 255.0f}, {1, 0, 0, 1}, {0, 0, 0, 1}};
  ASSERT_EQ(layout.glyphs().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(layout.glyphs()[i].color, expected[i]) << "character " << i;
  }
}

TEST_F(TextLayoutTest, TagsAreReadAsTextWhenMarkupIsOff) {
  TextStyle style = Style();
  style.richText = false;
  const TextLayout layout = TextLayout::Build("<color=#FF0000>x</color>", style, {});
  EXPECT_EQ(layout.visibleText(), "<color=#FF0000>x</color>");
}

// The parameter is the number of leading bytes already typed.
class TransparentTailTest : public TextLayoutTest, public ::testing::WithParamInterface<size_t> {};

// The typing effect hides the rest of the text with a transparent tag; the
// visible part must not move while letters appear.
TEST_P(TransparentTailTest, LayoutMatchesThePlainText) {
  const size_t shown = GetParam();
  const std::string plain(kSentence);
  // With 6 shown, the text becomes "Pick a", the transparent tag, then " dress," and the rest.
  const std::string typed =
      plain.substr(0, shown) + "<color=#00000000>" + plain.substr(shown) + "</color>";
  // Centring depends on the whole line's width, so it would reveal hidden letters being left out
  // of the measurement.
  for (HorizontalAlignment h : {HorizontalAlignment::Left, HorizontalAlignment::Center}) {
    TextStyle style = Style();
    style.horizontal = h;
    const TextLayout a = TextLayout::Build(plain, style, {320.0f, 500.0f});
    const TextLayout b = TextLayout::Build(typed, style, {320.0f, 500.0f});
    ASSERT_EQ(a.lineCount(), b.lineCount());
    for (int i = 0; i < a.lineCount(); ++i) {
      // Begin offsets can be compared directly because they do not count the tags.
      EXPECT_EQ(a.lines()[i].begin, b.lines()[i].begin);
      EXPECT_EQ(a.lines()[i].position, b.lines()[i].position);
    }
    ASSERT_EQ(a.glyphs().size(), b.glyphs().size());
    for (size_t g = 0; g < a.glyphs().size(); ++g) {
      EXPECT_EQ(a.glyphs()[g].position, b.glyphs()[g].position) << "glyph " << g;
      // The w component is alpha. A glyph belongs to the typed part when its first byte lies
      // before the cut.
      EXPECT_EQ(b.glyphs()[g].color.w, b.glyphs()[g].begin < shown ? 1.0f : 0.0f);
    }
  }
}

// The cuts fall before the text, inside a word, at a word's end, just after a space, and before
// the final letter.
INSTANTIATE_TEST_SUITE_P(Progress, TransparentTailTest, ::testing::Values(0u, 1u, 6u, 30u, 83u));

TEST_F(TextLayoutTest, MeasureGivesTheWidestLineAndAllLines) {
  const glm::vec2 unbounded = MeasureText(kSentence, Style());
  const glm::vec2 wrapped = MeasureText(kSentence, Style(), 300.0f);
  const TextLayout layout = TextLayout::Build(kSentence, Style(), {300.0f, 0.0f});
  // Without a width the sentence stays on one line, so its height is a single line height.
  EXPECT_EQ(unbounded.y, layout.lineHeight());
  EXPECT_LE(wrapped.x, 300.0f);
  EXPECT_GT(unbounded.x, 300.0f);
  // For n lines the height is n - 1 advances plus one line height, the same rule as for
  // textSize().
  EXPECT_FLOAT_EQ(wrapped.y, layout.lineAdvance() * static_cast<float>(layout.lineCount() - 1) +
                                 layout.lineHeight());
}

}  // namespace
}  // namespace engine
