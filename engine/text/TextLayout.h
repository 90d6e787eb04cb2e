#pragma once
// Lays out a string in a box: line breaks, where each line and each visible
// character sits, and the colour of each character.
//
// Units are pixels of the face's pixel size; positions are measured from the
// box's top-left corner with y pointing down, the way the text is painted.
// Lines break at spaces and after hyphens when they would pass the box
// width; a word longer than the width breaks between characters. Spaces at
// the end of a wrapped line hang past the edge and do not count toward its
// width or alignment. "\n" always starts a new line.
//
// Layout works on the visible characters only: colour tags change colours,
// never positions.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct LaidOutLine {
  size_t begin = 0;          // visible bytes of the line's content, without
  size_t end = 0;            // the spaces that hang at its end
  glm::vec2 position{0.0f};  // top-left of the line's box
  float width = 0.0f;
};

struct LaidOutGlyph {
  size_t begin = 0;  // visible bytes of one character (with its marks)
  size_t end = 0;
  int line = 0;
  glm::vec2 position{0.0f};  // pen position: x along the line, y the line's top
  float advance = 0.0f;      // to the next character of the line
  glm::vec4 color{1.0f};

  friend bool operator==(const LaidOutGlyph&, const LaidOutGlyph&) = default;
};

class TextLayout {
 public:
  TextLayout() = default;
  // A box width of 0 or less means unbounded (no wrapping); a box height of
  // 0 or less means "as tall as the text" for vertical alignment.
  static TextLayout Build(std::string_view text, const TextStyle& style, glm::vec2 box);

  const RichText& richText() const { return rich_; }
  const std::string& visibleText() const { return rich_.visible; }
  const std::vector<LaidOutLine>& lines() const { return lines_; }
  const std::vector<LaidOutGlyph>& glyphs() const { return glyphs_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  bool empty() const { return lines_.empty(); }

  // The rectangle the lines cover, in box coordinates.
  glm::vec2 boundsMin() const { return boundsMin_; }
  glm::vec2 boundsSize() const { return boundsSize_; }
  // Width of the widest line and height of all lines: the preferred size.
  glm::vec2 textSize() const { return textSize_; }
  float lineAdvance() const { return lineAdvance_; }  // from one line's top to the next
  float lineHeight() const { return lineHeight_; }    // of one line's box
  int pixelSize() const { return pixelSize_; }
  const Font& font() const { return font_; }

 private:
  RichText rich_;
  std::vector<LaidOutLine> lines_;
  std::vector<LaidOutGlyph> glyphs_;
  glm::vec2 boundsMin_{0.0f};
  glm::vec2 boundsSize_{0.0f};
  glm::vec2 textSize_{0.0f};
  float lineAdvance_ = 0.0f;
  float lineHeight_ = 0.0f;
  int pixelSize_ = 0;
  Font font_;
};

// The size the text wants: its widest line (or `maxWidth` when wrapping at
// it) and the height of all its lines.
glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);

}  // namespace engine
