/*
 * Splits colour markup into visible bytes and the colour runs over them. ParseRichText walks the
 * markup once, copying text to the output and reporting recognised tags to a SpanBuilder, which
 * keeps the stack of open colours. The builder measures runs by the current length of the output,
 * so a tag has to be reported before the text after it is appended. ColorAt then searches the
 * finished spans, relying on their order.
 */
#include "engine/text/RichText.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view OPEN_PREFIX = "<color=";
constexpr std::string_view CLOSE = "</color>";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Builds the flattened runs while the markup is walked: each time the
// innermost colour changes, the run so far is closed.
class SpanBuilder {
 public:
  explicit SpanBuilder(RichText& out) : out_(out) {}

  void Push(const glm::vec4& color) {
    Close();
    stack_.push_back(color);
  }
  bool Pop() {
    if (stack_.empty()) return false;
    // Closing comes before the pop, while the colour of the finished run is still on top.
    Close();
    stack_.pop_back();
    return true;
  }
  void Finish() { Close(); }

 private:
  void Close() {
    const size_t here = out_.visible.size();
    if (!stack_.empty() && here > runStart_) {
      // Neighbouring runs of one colour merge, so the spans stay minimal.
      if (!out_.spans.empty() && out_.spans.back().end == runStart_ &&
          out_.spans.back().color == stack_.back()) {
        out_.spans.back().end = here;
      } else {
        out_.spans.push_back({runStart_, here, stack_.back()});
      }
    }
    // Moves on even when no span was written, so uncoloured text is not counted into the next run.
    runStart_ = here;
  }

  RichText& out_;
  std::vector<glm::vec4> stack_;
  size_t runStart_ = 0;
};

}  // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
  if (hex.empty() || hex.front() != '#') return std::nullopt;
  hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits, which fill only three channels, give an opaque colour.
  glm::vec4 color(1.0f);
  for (size_t channel = 0; channel < hex.size() / 2; ++channel) {
    const int high = HexDigit(hex[channel * 2]);
    const int low = HexDigit(hex[channel * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return color;
}

std::optional<glm::vec4> RichText::ColorAt(size_t offset) const {
  // Finds the first span that ends after the offset. With spans [2, 5) and [7, 9), offset 5 finds
  // the second, and its begin of 7 then rules it out.
  auto it = std::upper_bound(spans.begin(), spans.end(), offset,
                             [](size_t value, const ColorSpan& s) { return value < s.end; });
  if (it != spans.end() && it->begin <= offset) return it->color;
  return std::nullopt;
}

RichText ParseRichText(std::string_view markup) {
  RichText out;
  out.visible.reserve(markup.size());
  SpanBuilder spans(out);
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const std::string_view rest = markup.substr(i);
      // Pop fails when nothing is open; the tag then falls through and is copied byte by byte.
      if (rest.starts_with(CLOSE) && spans.Pop()) {
        i += CLOSE.size();
        continue;
      }
      if (rest.starts_with(OPEN_PREFIX)) {
        const size_t end = rest.find('>');
        if (end != std::string_view::npos) {
          const auto color =
              ParseHexColor(rest.substr(OPEN_PREFIX.size(), end - OPEN_PREFIX.size()));
          if (color) {
            spans.Push(*color);
            i += end + 1;
            continue;
          }
        }
      }
    }
    out.visible += markup[i];
    ++i;
  }
  spans.Finish();
  return out;
}

RichText PlainText(std::string_view text) {
  return RichText{std::string(text), {}};
}

}  // namespace engine
