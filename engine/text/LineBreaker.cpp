#include "engine/text/LineBreaker.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Rounding in the measurements must not push an exact fit onto a new line.
constexpr float FIT_TOLERANCE = 0.01f;

bool IsHyphen(char32_t c) {
  return c == U'-' || c == 0x2010 || c == 0x2013;
}

char32_t FirstCodePoint(std::string_view text, size_t offset) {
  return DecodeUtf8(text, offset);
}

// One paragraph (no "\n" inside) as characters, with the queries the
// breaking loop needs.
class Paragraph {
 public:
  Paragraph(std::string_view text, size_t offset, const MeasureRun& measure)
      : text_(text), offset_(offset), measure_(measure), starts_(CharacterBoundaries(text)) {
    for (size_t i = 0; i + 1 < starts_.size(); ++i) {
      const char32_t c = FirstCodePoint(text_, starts_[i]);
      space_.push_back(IsBreakingSpace(c));
      hyphen_.push_back(IsHyphen(c));
    }
  }

  int size() const { return static_cast<int>(space_.size()); }
  bool IsSpace(int i) const { return space_[i]; }

  float Width(int from, int to) const {
    return measure_(text_.substr(starts_[from], starts_[to] - starts_[from]));
  }
  // `to`, moved back over the spaces that end [from, to).
  int ContentEnd(int from, int to) const {
    while (to > from && space_[to - 1]) --to;
    return to;
  }
  // Whether a line may end just before character `i`.
  bool IsOpportunity(int i) const {
    if (i >= size()) return true;
    if (space_[i]) return false;
    if (space_[i - 1]) return true;
    return hyphen_[i - 1] && i >= 2 && !space_[i - 2];
  }
  BrokenLine Line(int from, int to) const {
    return {offset_ + starts_[from], offset_ + starts_[to]};
  }

 private:
  std::string_view text_;
  size_t offset_;
  const MeasureRun& measure_;
  std::vector<size_t> starts_;
  std::vector<bool> space_;
  std::vector<bool> hyphen_;
};

void BreakParagraph(const Paragraph& p, float maxWidth, std::vector<BrokenLine>& out) {
  const int n = p.size();
  if (n == 0) {
    out.push_back(p.Line(0, 0));
    return;
  }
  const auto fits = [&](int from, int to) { return p.Width(from, to) <= maxWidth + FIT_TOLERANCE; };
  int start = 0;
  while (start < n) {
    if (maxWidth <= 0.0f || fits(start, p.ContentEnd(start, n))) {
      out.push_back(p.Line(start, p.ContentEnd(start, n)));
      return;
    }
    int best = -1;
    int firstWordEnd = -1;
    for (int i = start + 1; i < n; ++i) {
      if (!p.IsOpportunity(i)) continue;
      const int end = p.ContentEnd(start, i);
      if (end == start) continue;  // only leading spaces so far
      if (firstWordEnd < 0) firstWordEnd = end;
      if (!fits(start, end)) break;
      best = i;
    }
    if (best > 0) {
      out.push_back(p.Line(start, p.ContentEnd(start, best)));
      start = best;
      continue;
    }
    // The first word alone is too wide: take as many characters as fit.
    const int wordEnd = firstWordEnd > 0 ? firstWordEnd : p.ContentEnd(start, n);
    int low = 1;
    int high = wordEnd - start;
    while (low < high) {
      const int mid = (low + high + 1) / 2;
      if (fits(start, start + mid)) {
        low = mid;
      } else {
        high = mid - 1;
      }
    }
    out.push_back(p.Line(start, start + low));
    start += low;
    // The word ended with this line: the spaces after it hang here too.
    if (start == wordEnd) {
      while (start < n && p.IsSpace(start)) ++start;
    }
  }
}

}  // namespace

std::vector<BrokenLine> BreakLines(std::string_view text, const MeasureRun& measure,
                                   float maxWidth) {
  std::vector<BrokenLine> lines;
  if (text.empty()) return lines;
  size_t begin = 0;
  while (true) {
    const size_t newline = text.find('\n', begin);
    const size_t end = newline == std::string_view::npos ? text.size() : newline;
    BreakParagraph(Paragraph(text.substr(begin, end - begin), begin, measure), maxWidth, lines);
    if (newline == std::string_view::npos) break;
    begin = newline + 1;
  }
  return lines;
}

}  // namespace engine
