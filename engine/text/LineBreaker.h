#pragma once
// Greedy line breaking of visible text at a width.
//
// A line ends at "\n", or at the last break opportunity (after a run of
// spaces, after a hyphen inside a word) that keeps its content within the
// width. A word wider than the width on its own breaks between characters,
// at least one character per line so that breaking always advances.

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct BrokenLine {
  size_t begin = 0;  // bytes of the line's content; the spaces that hang
  size_t end = 0;    // at the end of a wrapped line are left out
};

// The width in pixels of a run of text, shaped as one piece.
using MeasureRun = std::function<float(std::string_view)>;

// `maxWidth` of 0 or less never wraps. Empty text has no lines.
std::vector<BrokenLine> BreakLines(std::string_view text, const MeasureRun& measure,
                                   float maxWidth);

}  // namespace engine
