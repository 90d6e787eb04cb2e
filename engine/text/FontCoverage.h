#pragma once
// Which characters of a text a font cannot draw. A font without a glyph for a
// character shows an empty box or nothing at all, so every language's texts
// are checked against the font they are set in before they reach a player.
//
//   MissingCharacters("Привет", latinOnlyFont)   -> {U+041F, U+0440, ...}
//
// The text is the visible text (colour tags already taken out, RichText.h).
// Characters that are never drawn as glyphs (line breaks, tabs, zero-width
// joiners, variation selectors, byte order marks) are never missing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

// Whether a font has a glyph for a code point (Font::Covers, or a rule of a test's).
using GlyphCheck = std::function<bool(char32_t)>;

// Every code point of `text` that `covers` rejects, each once, in the order
// they first appear.
std::vector<char32_t> MissingCharacters(std::string_view text, const GlyphCheck& covers);
// The same against a font's own glyphs (no fallback fonts); an invalid font
// misses everything.
std::vector<char32_t> MissingCharacters(std::string_view text, const Font& font);

// Whether a code point is drawn at all (see above).
bool IsDrawnCharacter(char32_t codePoint);

// "U+0110 'Đ'", for messages.
std::string DescribeCodePoint(char32_t codePoint);

}  // namespace engine
