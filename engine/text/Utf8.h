#pragma once
// Small UTF-8 helpers for laying out text: walking code points, and finding
// where one visible character ends and the next begins, so that a line never
// breaks between a letter and the accent that sits on it ("ọ" written as
// "o" + U+0323 stays one character).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes the code point at `offset` and moves `offset` past it. Malformed
// bytes decode as U+FFFD one byte at a time, so a walk always ends.
char32_t DecodeUtf8(std::string_view text, size_t& offset);

void AppendUtf8(std::string& out, char32_t codePoint);

// Marks that attach to the character before them (combining accents, joiners,
// variation selectors).
bool IsCombiningMark(char32_t codePoint);

// Spaces a line may break after and that hang past the end of a line.
bool IsBreakingSpace(char32_t codePoint);

// Byte offsets where each visible character (a base code point with the marks
// that follow it) starts; the text's size is appended as the final entry, so
// character i spans [result[i], result[i + 1]).
std::vector<size_t> CharacterBoundaries(std::string_view text);

}  // namespace engine
