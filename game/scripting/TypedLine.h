#pragma once
// A line typed out character by character: what the label shows after
// `typed` characters. The typed part comes first, then the rest of the line
// in a fully transparent colour, so the label lays out the whole line from
// the start and its line breaks never move while it is typed. A character is
// a letter with the marks that follow it (Vietnamese tones stay on their
// vowel).

#include <string>
#include <string_view>

namespace game::TypedLine {

inline constexpr std::string_view HIDDEN_OPEN = "<color=#00000000>";
inline constexpr std::string_view HIDDEN_CLOSE = "</color>";

int CharacterCount(std::string_view line);
// The whole line once every character is typed (or more).
std::string Markup(std::string_view line, int typed);

}  // namespace game::TypedLine
