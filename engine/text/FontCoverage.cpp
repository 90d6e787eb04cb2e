/*
 * Walks a text one code point at a time, skips those never drawn as glyphs, and collects the ones
 * a coverage callback rejects. The font overload only wraps Font::Covers in such a callback.
 */
#include "engine/text/FontCoverage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine {

bool IsDrawnCharacter(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
  const bool zeroWidth = (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF;
  const bool variationSelector = c >= 0xFE00 && c <= 0xFE0F;
  return !control && !zeroWidth && !variationSelector;
}

std::vector<char32_t> MissingCharacters(std::string_view text, const GlyphCheck& covers) {
  std::vector<char32_t> missing;
  for (size_t offset = 0; offset < text.size();) {
    // DecodeUtf8 moves offset past what it read; the loop has no step of its own, so the continue
    // below relies on that.
    const char32_t c = DecodeUtf8(text, offset);
    if (!IsDrawnCharacter(c) || std::find(missing.begin(), missing.end(), c) != missing.end()) {
      continue;
    }
    if (!covers(c)) missing.push_back(c);
  }
  return missing;
}

std::vector<char32_t> MissingCharacters(std::string_view text, const Font& font) {
  return MissingCharacters(text, [&font](char32_t c) { return font.Covers(c); });
}

std::string DescribeCodePoint(char32_t codePoint) {
  std::string character;
  AppendUtf8(character, codePoint);
  return fmt::format("U+{:04X} '{}'", static_cast<uint32_t>(codePoint), character);
}

}  // namespace engine
