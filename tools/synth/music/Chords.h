#pragma once
// Chord symbols as the songs are written ("C", "Am", "A7", "Bbmaj7", "Dm7", "Gsus4") and the
// note numbers to play for them.

#include <string_view>
#include <vector>

namespace synth {

struct ChordShape {
  int rootClass = 0;           // 0 = C .. 11 = B
  std::vector<int> intervals;  // semitones above the root, the root (0) included
};

// Throws std::invalid_argument for a symbol it does not know.
ChordShape ParseChord(std::string_view symbol);

// The chord's notes folded into the octave [lowest, lowest + 12), lowest first. Playing every
// chord in the same octave keeps the voices close from chord to chord, as a player would.
std::vector<int> ChordInOctave(const ChordShape& chord, int lowest);

// The first root at or above `lowest`.
int RootAtOrAbove(const ChordShape& chord, int lowest);

}  // namespace synth
