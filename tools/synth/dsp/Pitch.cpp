/*
 * Converts note names to semitone numbers and those numbers to equal-tempered frequencies, where
 * 12 semitones double the pitch.
 */
#include "tools/synth/dsp/Pitch.h"

#include <cmath>

namespace synth {

double NoteToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::optional<int> ParseNoteName(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int note = kOffsets[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++note;
    ++at;
  } else if (name[at] == 'b') {
    --note;
    ++at;
  }
  // Exactly one digit must be left, so "C#" and "C10" are refused. The length is tested first,
  // before `name[at]` is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
  const int octave = name[at] - '0';
  // For "Bb3", 11 drops to 10 and the octave adds 48, giving 58.
  return (octave + 1) * 12 + note;
}

}  // namespace synth
