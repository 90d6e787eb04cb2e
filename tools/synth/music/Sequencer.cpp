#include "tools/synth/music/Sequencer.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/music/VoiceBank.h"

namespace synth {

double BeatToSeconds(const Song& song, double beat) {
  const double whole = std::floor(beat);
  const double fraction = beat - whole;
  const double s = song.swing;
  // Stretch the first half of each beat and squeeze the second, moving the "and" later.
  const double swung =
      fraction < 0.5 ? fraction * (0.5 + s) / 0.5 : (0.5 + s) + (fraction - 0.5) * (0.5 - s) / 0.5;
  return (whole + swung) * 60.0 / song.bpm;
}

size_t LoopFrames(const Song& song) {
  return FramesFor(song.beats() * 60.0 / song.bpm);
}

namespace {

// Renders one pass of one track (the same sound on every pass: the seeds depend on the note,
// never on the pass) as a mono strip starting at frame 0 of the pass.
Mono RenderTrack(const Song& song, const Track& track, size_t trackIndex) {
  Mono strip;
  std::map<double, int> startedAt;  // notes already started on a beat, for strumming
  for (size_t i = 0; i < track.notes.size(); ++i) {
    const NoteEvent& n = track.notes[i];
    const int order = startedAt[n.beat]++;
    const double start = BeatToSeconds(song, n.beat) + order * track.strumSeconds;
    const double held = BeatToSeconds(song, n.beat + n.beats) - BeatToSeconds(song, n.beat);
    const uint64_t seed = DeriveSeed(trackIndex + 1, i);
    MixAtFrame(strip, PlayVoice(track.voice, n.note, held, n.velocity, seed), FramesFor(start));
  }
  return strip;
}

}  // namespace

Stereo RenderSong(const Song& song, const RenderOptions& options) {
  if (options.passes < 1) throw std::invalid_argument("a song needs at least one pass");
  const size_t loop = LoopFrames(song);
  const size_t tail = FramesFor(options.tailSeconds);
  if (tail > loop) throw std::invalid_argument("a tail longer than the loop cannot be folded");
  const size_t body = loop * static_cast<size_t>(options.passes);

  Stereo dry, send;
  dry.resize(body + tail);
  send.resize(body + tail);
  for (size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    Mono strip = RenderTrack(song, track, t);
    if (strip.size() > loop + tail) {  // rings on past the tail: cut it off gently
      strip.resize(loop + tail);
      FadeOut(strip, 0.01);
    }
    for (int pass = 0; pass < options.passes; ++pass) {
      const size_t at = loop * static_cast<size_t>(pass);
      MixAtFrame(dry, strip, at, track.gain, track.pan);
      MixAtFrame(send, strip, at, track.gain * track.reverbSend, track.pan);
    }
  }

  // The room, then the fold: folding after the room also folds the room's echo of the last
  // bars, which is what a listener hears at the top of the next pass.
  const Stereo wet = RoomResponse(send, song.room, 0.0);
  for (size_t i = 0; i < dry.frames(); ++i) {
    dry.left[i] += song.reverbReturn * wet.left[i];
    dry.right[i] += song.reverbReturn * wet.right[i];
  }
  if (!options.foldTail) return dry;
  for (size_t i = 0; i < tail; ++i) {
    dry.left[i] += dry.left[body + i];
    dry.right[i] += dry.right[body + i];
  }
  dry.resize(body);
  return dry;
}

}  // namespace synth
