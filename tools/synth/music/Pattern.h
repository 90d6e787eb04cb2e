#pragma once
// Notes written as text, one token per step, so a melody reads like a bar of music:
//
//   AddSteps(track, beat, 0.5, "E5 - G5 . C6+E6 - - .");
//
// A note name starts a note on that step ('+' joins several into a chord), "-" holds the notes
// of the previous step one step longer, "." is a rest. A trailing '>' accents the token's notes,
// a trailing '~' plays them softly.
//
// Drum hits are one character per step, spaces ignored:
//
//   AddHits(track, beat, 0.25, "x.x. X.x. x.xo x.X.");
//
// 'X' is an accent, 'x' a normal hit, 'o' a ghost note, '.' nothing.
//
// Both throw std::invalid_argument on anything else, naming the bad token.

#include <string_view>

#include "tools/synth/music/Song.h"

namespace synth {

void AddSteps(Track& track, double startBeat, double stepBeats, std::string_view steps,
              float velocity = 0.8f);

void AddHits(Track& track, double startBeat, double stepBeats, std::string_view hits,
             float velocity = 0.8f, int note = 60);

}  // namespace synth
