/*
 * Splits a chord symbol into a root and a quality, keeping the root as a pitch class without an
 * octave and the quality as semitone intervals from a lookup table. The two placement functions
 * then turn that shape into note numbers, counted upwards from a lowest note the caller picks.
 */
#include "tools/synth/music/Chords.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/synth/dsp/Pitch.h"

namespace synth {

ChordShape ParseChord(std::string_view symbol) {
  size_t rootLength = 1;
  // An accidental belongs to the root, so "Bbmaj7" splits into "Bb" and "maj7", not "B" and
  // "bmaj7".
  if (symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b')) rootLength = 2;
  // Borrow the note-name reader by giving the root an octave.
  const auto root = ParseNoteName(std::string(symbol.substr(0, rootLength)) + "4");
  if (!root) throw std::invalid_argument("chord without a root: " + std::string(symbol));

  const std::string_view quality = symbol.substr(rootLength);
  struct Quality {
    std::string_view name;
    std::vector<int> intervals;
  };
  const Quality kQualities[] = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"6", {0, 4, 7, 9}},  {"add9", {0, 2, 4, 7}},
  };
  for (const Quality& q : kQualities) {
    if (q.name == quality) return {*root % 12, q.intervals};
  }
  throw std::invalid_argument("unknown chord quality: " + std::string(symbol));
}

std::vector<int> ChordInOctave(const ChordShape& chord, int lowest) {
  std::vector<int> notes;
  for (int interval : chord.intervals) {
    const int pitchClass = (chord.rootClass + interval) % 12;
    // C++ % keeps the sign of the dividend, so the +12 and second % bring the distance into 0..11.
    // For C with lowest 55, (0 - 55) % 12 is -7, which becomes 5 and gives note 60.
    notes.push_back(lowest + ((pitchClass - lowest) % 12 + 12) % 12);
  }
  std::sort(notes.begin(), notes.end());
  return notes;
}

int RootAtOrAbove(const ChordShape& chord, int lowest) {
  return lowest + ((chord.rootClass - lowest) % 12 + 12) % 12;
}

}  // namespace synth
