#pragma once
// Helpers the songs are written with: a melody as one step string per bar, chords held or
// struck on given beats.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tools/synth/music/Song.h"

namespace synth {

// One string of eighth-note steps per bar, from bar `firstBar` on (see Pattern.h).
void AddBars(Track& track, const Song& song, int firstBar,
             std::initializer_list<std::string_view> bars, float velocity, int transpose = 0);

void AddChord(Track& track, double beat, double beats, const std::vector<int>& notes,
              float velocity);

}  // namespace synth
