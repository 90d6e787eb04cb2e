#pragma once
// Plays a Song into a stereo loop.
//
// A loop must join without a bump: notes still ringing at the end of the last bar, and the
// room's echo of them, belong at the start of the next pass. So the song is rendered with a
// tail past its last bar and the tail is folded back onto the beginning; playing the file over
// and over then sounds exactly like the song carrying on.

#include <cstddef>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/music/Song.h"

namespace synth {

// Time of `beat` from the top of the loop, with the song's swing applied to off-beat eighths.
double BeatToSeconds(const Song& song, double beat);

// Length of one pass in frames.
size_t LoopFrames(const Song& song);

struct RenderOptions {
  int passes = 1;            // how many times the song is played back to back
  bool foldTail = true;      // fold what rings past the end back onto the start
  double tailSeconds = 6.0;  // how long notes and room may ring past the end
};

// With foldTail, exactly passes * LoopFrames(song) frames; without, the tail is left after them.
Stereo RenderSong(const Song& song, const RenderOptions& options = {});

}  // namespace synth
