/*
 * Converts between UTF-8 bytes and code points and groups code points into visible characters.
 * DecodeUtf8 is the single step of a walk: it moves the caller's offset by at least one byte, even
 * on malformed input, so loops over it finish. CharacterBoundaries builds on it, using
 * IsCombiningMark to decide where a new character starts.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& offset) {
  // The offset must be below the text's size; this read has no check of its own.
  const auto lead = static_cast<unsigned char>(text[offset]);
  int length = 0;
  char32_t codePoint = 0;
  if (lead < 0x80) {
    ++offset;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codePoint = lead & 0x07;
  } else {
    // A stray continuation byte, or a lead of 0xF8 and up, is skipped alone.
    ++offset;
    return REPLACEMENT;
  }
  // A sequence cut off by the end of the text gives up only its lead byte; the bytes left are
  // decoded on the next calls.
  if (offset + static_cast<size_t>(length) > text.size()) {
    ++offset;
    return REPLACEMENT;
  }
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + static_cast<size_t>(i)]);
    if (!IsContinuation(byte)) {
      ++offset;
      return REPLACEMENT;
    }
    // Each continuation byte adds six bits: CC A3 starts as 0x0C, then 0x0C << 6 | 0x23 gives
    // U+0323.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  offset += static_cast<size_t>(length);
  return codePoint;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) ||  // combining diacritics (Vietnamese tone marks)
         (c >= 0x0483 && c <= 0x0489) ||  // Cyrillic combining marks
         (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0xFE00 && c <= 0xFE0F) ||  // variation selectors
         c == 0x200D;                     // zero-width joiner
}

bool IsBreakingSpace(char32_t c) {
  // U+200B is the zero-width space. The no-break space U+00A0 is absent, so it does not count as a
  // place to break.
  return c == U' ' || c == U'\t' || c == 0x200B;
}

std::vector<size_t> CharacterBoundaries(std::string_view text) {
  std::vector<size_t> starts;
  size_t offset = 0;
  while (offset < text.size()) {
    const size_t start = offset;
    const char32_t c = DecodeUtf8(text, offset);
    // A mark at the very start has nothing to attach to and becomes its own character. "o",
    // U+0323, "k" gives 0, 3, 4.
    if (starts.empty() || !IsCombiningMark(c)) starts.push_back(start);
  }
  starts.push_back(text.size());
  return starts;
}

}  // namespace engine
