/*
 * Checks how colour markup is split into the text to show and the coloured runs over it.
 * ParseRichText drops the tags it understands and leaves anything else in the visible text. Runs
 * are byte ranges in that visible text, not in the markup, and ColorAt looks up a single byte in
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {
namespace {

// Expected spans are begin, end and colour, with the end not included. Bytes outside the spans
// have no colour of their own.
struct MarkupCase {
  const char* name;
  std::string markup;
  std::string visible;
  std::vector<ColorSpan> spans;

  friend void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }
};

class RichTextParseTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextParseTest, SplitsVisibleTextFromColourRuns) {
  const MarkupCase& c = GetParam();
  const RichText parsed = ParseRichText(c.markup);
  EXPECT_EQ(parsed.visible, c.visible);
  EXPECT_EQ(parsed.spans, c.spans);
}

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kClearBlack{0, 0, 0, 0};
// The alpha digits 80 are hexadecimal for 128, hence 128/255 and not exactly one half; the spans
// are compared for equality.
const glm::vec4 kHalfBlue{0, 0, 1, 128.0f / 255.0f};

// Offsets count bytes. In MultiByteCharacters "Chọn " takes 7 bytes, as ọ needs three, and "búp
// bê" takes 8, so the run is 7 to 15. In InnermostWins the outer red resumes after the inner tag
// closes, which gives three runs. Touching runs of one colour become one, and an empty run leaves
// none.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParseTest,
    ::testing::Values(
        MarkupCase{"Plain", "Hello", "Hello", {}},
        MarkupCase{"SixDigitsAreOpaque", "a<color=#FF0000>bc</color>d", "abcd", {{1, 3, kRed}}},
        MarkupCase{"EightDigitsCarryAlpha", "<color=#0000FF80>x</color>", "x", {{0, 1, kHalfBlue}}},
        MarkupCase{"LowerCaseDigits", "<color=#ff0000>x</color>", "x", {{0, 1, kRed}}},
        MarkupCase{"InnermostWins",
                   "<color=#FF0000>a<color=#00FF00>b</color>c</color>",
                   "abc",
                   {{0, 1, kRed}, {1, 2, kGreen}, {2, 3, kRed}}},
        MarkupCase{"TypingTail",
                   "Hello <color=#00000000>world</color>",
                   "Hello world",
                   {{6, 11, kClearBlack}}},
        MarkupCase{"UnclosedRunsToTheEnd", "ab<color=#FF0000>cd", "abcd", {{2, 4, kRed}}},
        MarkupCase{"UnknownTagsStay", "<b>bold</b>", "<b>bold</b>", {}},
        MarkupCase{"BadColourStays", "<color=#GG0000>x</color>", "<color=#GG0000>x</color>", {}},
        MarkupCase{"NamedColourStays", "<color=red>x", "<color=red>x", {}},
        MarkupCase{"StrayCloseStays", "x</color>", "x</color>", {}},
        MarkupCase{"UnterminatedTagStays", "<color=#FF0000", "<color=#FF0000", {}},
        MarkupCase{"LessThanSign", "1 < 2", "1 < 2", {}},
        MarkupCase{"EmptyRunAddsNothing", "a<color=#FF0000></color>b", "ab", {}},
        MarkupCase{"SameColourNeighboursMerge",
                   "<color=#FF0000>a</color><color=#FF0000>b</color>",
                   "ab",
                   {{0, 2, kRed}}},
        MarkupCase{"MultiByteCharacters",
                   "Chọn <color=#FF0000>búp bê</color>",
                   "Chọn búp bê",
                   {{7, 15, kRed}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& param) {
      return std::string(param.param.name);
    });

TEST(RichTextTest, ColorAtAnswersPerByte) {
  // The run covers bytes 2 and 3. Byte 4 is its end and must already be uncoloured.
  const RichText parsed = ParseRichText("ab<color=#FF0000>cd</color>ef");
  const std::vector<std::optional<glm::vec4>> expected = {std::nullopt, std::nullopt, kRed,
                                                          kRed,         std::nullopt, std::nullopt};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(parsed.ColorAt(i), expected[i]) << i;
}

TEST(RichTextTest, HexColoursParseOrFail) {
  EXPECT_EQ(ParseHexColor("#FFFFFF"), glm::vec4(1.0f));
  EXPECT_EQ(ParseHexColor("#00000000"), glm::vec4(0.0f));
  // Covers a missing #, digit counts of 3, 7 and 9, and a letter that is no hexadecimal digit.
  for (const char* bad : {"FFFFFF", "#FFF", "#FFFFFFF", "#FFFFFFFFF", "#12345G", ""}) {
    EXPECT_FALSE(ParseHexColor(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace engine
