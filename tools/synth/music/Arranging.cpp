/*
 * Appends notes to a track without clearing what it already holds, so a part can be built up over
 * several calls.
 */
#include "tools/synth/music/Arranging.h"

#include "tools/synth/music/Pattern.h"

namespace synth {

void AddBars(Track& track, const Song& song, int firstBar,
             std::initializer_list<std::string_view> bars, float velocity, int transpose) {
  const size_t before = track.notes.size();
  int bar = firstBar;
  for (std::string_view steps : bars) AddSteps(track, song.barStart(bar++), 0.5, steps, velocity);
  // Starting at the old size transposes only this call's notes; earlier ones would otherwise shift
  // again.
  for (size_t i = before; i < track.notes.size(); ++i) track.notes[i].note += transpose;
}

void AddChord(Track& track, double beat, double beats, const std::vector<int>& notes,
              float velocity) {
  for (int note : notes) track.notes.push_back({beat, beats, note, velocity});
}

}  // namespace synth
