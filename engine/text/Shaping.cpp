/*
 * Chooses a script tag from the first letter it recognises and sets it on the face before
 * measuring. The setting stays on the face, so each measurement applies it again for its own text.
 */
#include "engine/text/Shaping.h"

#include <string>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

const char* ScriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F) ||
      (c >= 0x1E00 && c <= 0x1EFF)) {
    return "Latn";
  }
  if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
  if (c >= 0x0370 && c <= 0x03FF) return "Grek";
  return nullptr;
}

}  // namespace

const char* ScriptTagFor(std::string_view text) {
  for (size_t offset = 0; offset < text.size();) {
    // DecodeUtf8 moves offset forward, so the loop header needs no step of its own.
    if (const char* tag = ScriptOf(DecodeUtf8(text, offset))) return tag;
  }
  return "Latn";
}

void PrepareShaping(TTF_Font* face, std::string_view text) {
  TTF_SetFontDirection(face, TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(face, ScriptTagFor(text));
}

int MeasureShapedWidth(TTF_Font* face, std::string_view text) {
  if (!face || text.empty()) return 0;
  PrepareShaping(face, text);
  // SDL_ttf reads up to a terminating null, which a string_view does not guarantee.
  const std::string terminated(text);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(face, terminated.c_str(), &width, &height) != 0) return 0;
  return width;
}

}  // namespace engine
