#pragma once
// Note names and numbers: note 60 is middle C (C4), note 69 is A4 at 440 Hz.

#include <optional>
#include <string_view>

namespace synth {

double NoteToHz(double note);

// "C4" -> 60, "F#5" -> 78, "Bb3" -> 58; nothing for anything else.
std::optional<int> ParseNoteName(std::string_view name);

}  // namespace synth
