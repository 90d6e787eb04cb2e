#pragma once
// Shaping through SDL_ttf's HarfBuzz: the face is told which script the text
// is in before each measurement or rendering, so that mark placement
// (Vietnamese stacked accents) and script-specific forms come out right.
// A run of text is shaped as a whole, with kerning.

#include <SDL2/SDL_ttf.h>

#include <string_view>

namespace engine {

// The ISO 15924 tag of the first letter that has a script ("Latn" when there
// is none): "Cyrl" for "Выбери", "Latn" for "Chọn".
const char* ScriptTagFor(std::string_view text);

// Sets the face's direction and script for `text`.
void PrepareShaping(TTF_Font* face, std::string_view text);

// The shaped width of `text` in pixels; 0 for empty text.
int MeasureShapedWidth(TTF_Font* face, std::string_view text);

}  // namespace engine
