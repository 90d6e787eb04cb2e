/*
 * Turns styled text into positioned lines and characters. Build first strips the markup, then
 * breaks the visible text into lines, and only after measuring them all can it align them, because
 * the block's height and widest line must be known. Characters are placed within each aligned line
 * by measuring ever longer prefixes of it. Byte offsets in lines and glyphs refer to the visible
 * text, not the markup.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/LineBreaker.h"
#include "engine/text/Shaping.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

float AlignOffset(float space, float used, int alignment) {
  // alignment: 0 start, 1 middle, 2 end. Whole pixels keep glyphs crisp.
  if (alignment == 0) return 0.0f;
  // Text wider than the space gives a negative offset and sticks out. Centring 41 in 100 gives
  // 29.5, rounded to 30.
  return std::round(alignment == 1 ? (space - used) * 0.5f : space - used);
}

int HorizontalIndex(HorizontalAlignment a) {
  return a == HorizontalAlignment::Left ? 0 : a == HorizontalAlignment::Center ? 1 : 2;
}

int VerticalIndex(VerticalAlignment a) {
  return a == VerticalAlignment::Top ? 0 : a == VerticalAlignment::Middle ? 1 : 2;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, glm::vec2 box) {
  TextLayout layout;
  layout.rich_ = style.richText ? ParseRichText(text) : PlainText(text);
  layout.font_ = style.font;
  layout.pixelSize_ = style.pixelSize;
  TTF_Font* face = style.font.AtSize(style.pixelSize);
  // Without a face the layout keeps its text and style but has no lines, so empty() is true.
  if (!face) return layout;

  layout.lineHeight_ = static_cast<float>(TTF_FontHeight(face));
  layout.lineAdvance_ = static_cast<float>(TTF_FontLineSkip(face)) * style.lineSpacing;
  const std::string_view visible = layout.rich_.visible;
  const MeasureRun measure = [face](std::string_view run) {
    return static_cast<float>(MeasureShapedWidth(face, run));
  };
  const std::vector<BrokenLine> broken = BreakLines(visible, measure, style.wrap ? box.x : 0.0f);
  if (broken.empty()) return layout;

  float widest = 0.0f;
  for (const BrokenLine& b : broken) {
    const float width = measure(visible.substr(b.begin, b.end - b.begin));
    layout.lines_.push_back({b.begin, b.end, glm::vec2(0.0f), width});
    widest = std::max(widest, width);
  }
  // The last line adds its height rather than a full advance: three lines with advance 20 and
  // height 24 take 2 * 20 + 24 = 64.
  const float textHeight =
      layout.lineAdvance_ * static_cast<float>(broken.size() - 1) + layout.lineHeight_;
  layout.textSize_ = {widest, textHeight};

  // An unbounded axis takes the text's own extent as its space, so lines still align against the
  // widest one.
  const glm::vec2 space(box.x > 0.0f ? box.x : widest, box.y > 0.0f ? box.y : textHeight);
  const float top = AlignOffset(space.y, textHeight, VerticalIndex(style.vertical));
  float minX = space.x;
  float maxX = 0.0f;
  for (size_t i = 0; i < layout.lines_.size(); ++i) {
    LaidOutLine& line = layout.lines_[i];
    line.position.x = AlignOffset(space.x, line.width, HorizontalIndex(style.horizontal));
    line.position.y = std::round(top + layout.lineAdvance_ * static_cast<float>(i));
    minX = std::min(minX, line.position.x);
    maxX = std::max(maxX, line.position.x + line.width);

    // Each character's right edge is where the shaped run up to it ends;
    // its pen position is that minus its own width, so kerning with the
    // character before it is kept.
    const std::string_view content = visible.substr(line.begin, line.end - line.begin);
    // The final entry is the content's size, so an empty line yields one entry and no glyphs.
    const std::vector<size_t> starts = CharacterBoundaries(content);
    const size_t firstGlyph = layout.glyphs_.size();
    float previousX = 0.0f;
    for (size_t c = 0; c + 1 < starts.size(); ++c) {
      const float rightEdge = measure(content.substr(0, starts[c + 1]));
      const float ownWidth = measure(content.substr(starts[c], starts[c + 1] - starts[c]));
      // If "AV" measures 18 and "V" alone 10, the V's pen goes to 8, even when "A" alone is wider.
      // The max keeps pens from stepping backwards.
      const float x = c == 0 ? 0.0f : std::max(previousX, rightEdge - ownWidth);
      previousX = x;
      LaidOutGlyph glyph;
      glyph.begin = line.begin + starts[c];
      glyph.end = line.begin + starts[c + 1];
      glyph.line = static_cast<int>(i);
      glyph.position = {line.position.x + x, line.position.y};
      // The colour at a character's first byte covers its marks too, even if a tag stands between
      // them.
      glyph.color = layout.rich_.ColorAt(glyph.begin).value_or(style.color);
      layout.glyphs_.push_back(glyph);
    }
    // Advances need a second pass because each depends on the next pen position. Glyphs of later
    // lines are not in the list yet, so the last glyph here runs to the line's end.
    for (size_t g = firstGlyph; g < layout.glyphs_.size(); ++g) {
      const float next = g + 1 < layout.glyphs_.size() ? layout.glyphs_[g + 1].position.x
                                                       : line.position.x + line.width;
      layout.glyphs_[g].advance = next - layout.glyphs_[g].position.x;
    }
  }
  layout.boundsMin_ = {std::min(minX, maxX), top};
  layout.boundsSize_ = {std::max(0.0f, maxX - minX), textHeight};
  return layout;
}

glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  return TextLayout::Build(text, style, {maxWidth, 0.0f}).textSize();
}

}  // namespace engine
