#pragma once
// Colour markup inside strings: "<color=#RRGGBBAA>…</color>" (or #RRGGBB,
// opaque). Tags nest, the innermost colour wins, and a tag left open runs to
// the end. Anything that is not a well-formed colour tag (another tag, a
// closing tag with nothing open, a bad colour) stays in the text as written.
//
// Parsing splits the markup into the visible characters and the colour runs
// over them; layout only ever sees the visible characters, which is why a
// transparent tail ("Hello <color=#00000000>world</color>", the typing
// effect) lays out exactly like the whole string.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A colour over the visible bytes [begin, end).
struct ColorSpan {
  size_t begin = 0;
  size_t end = 0;
  glm::vec4 color{1.0f};

  friend bool operator==(const ColorSpan&, const ColorSpan&) = default;
};

struct RichText {
  std::string visible;
  // Ordered, non-overlapping, only where a tag gives a colour.
  std::vector<ColorSpan> spans;

  // The tag colour of the visible byte at `offset`, or none for plain text.
  std::optional<glm::vec4> ColorAt(size_t offset) const;
};

RichText ParseRichText(std::string_view markup);

// The whole string as visible text, for labels with markup turned off.
RichText PlainText(std::string_view text);

// "#RRGGBB" or "#RRGGBBAA", either case, to RGBA in 0..1.
std::optional<glm::vec4> ParseHexColor(std::string_view hex);

}  // namespace engine
