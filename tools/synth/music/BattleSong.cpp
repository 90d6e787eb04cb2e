// The battle: A minor at 126 bpm, sixteen bars (30.5 s), a runway groove. Four-on-the-floor
// kick, claps on two and four, an octave-bouncing bass and off-beat chord stabs under a plucked
// synth hook; the second half adds open hats and a glockenspiel double for lift, and the last
// bar ends on a short snare fill that throws back to the top.

#include <array>
#include <string_view>

#include "tools/synth/music/Arranging.h"
#include "tools/synth/music/Chords.h"
#include "tools/synth/music/Pattern.h"
#include "tools/synth/music/Songs.h"

namespace synth {

// Writes the chord parts in one loop over the bars, then the two melody parts, then the drums.
// Chord parts and drums step in fractions of a beat from each bar's start, so they follow
// song.bars, while the melodies are fixed strings for sixteen bars.
Song BattleSong() {
  Song song;
  song.name = "battle";
  song.bpm = 126;
  song.bars = 16;
  song.room = {.size = 0.5, .damping = 0.5};

  // Read by bar number, so raising song.bars needs more chords here as well.
  const std::array<std::string_view, 16> progression = {
      "Am", "F", "C", "G", "Am", "F", "C", "G", "F", "G", "Em", "Am", "F", "G", "Am", "G"};

  Track bass{.name = "bass", .voice = Voice::kRoundBass, .gain = 0.25f, .reverbSend = 0.03f};
  Track stabs{.name = "stabs",
              .voice = Voice::kPluckLead,
              .gain = 0.22f,
              .pan = -0.25f,
              .reverbSend = 0.2f};
  Track pad{.name = "pad", .voice = Voice::kSoftPad, .gain = 0.11f, .reverbSend = 0.5f};
  for (int bar = 0; bar < song.bars; ++bar) {
    const ChordShape chord = ParseChord(progression[bar]);
    const double start = song.barStart(bar);
    const int root = RootAtOrAbove(chord, 40);
    for (int eighth = 0; eighth < 8; ++eighth) {
      // Odd eighths are the off-beats. For eighth 3 the bass plays at beat 1.5, an octave (12
      // semitones) up and softer, and a stab lands with it; even eighths have the low root alone.
      const bool up = eighth % 2 == 1;
      bass.notes.push_back({start + 0.5 * eighth, 0.35, root + (up ? 12 : 0), up ? 0.6f : 0.85f});
      if (up) AddChord(stabs, start + 0.5 * eighth, 0.2, ChordInOctave(chord, 64), 0.7f);
    }
    // Unlike the stabs, the pad holds each chord for nearly the whole bar, joining up the short
    // notes above it.
    AddChord(pad, start, 3.9, ChordInOctave(chord, 57), 0.6f);
  }

  // The list does not own a copy that travels with it: its strings' array lives only as long as
  // this local, which is enough for the AddBars call below.
  const std::initializer_list<std::string_view> hook = {
      "E5 - A5 - C6 B5 A5 -", "C6 - A5 - F5 - A5 -",  "G5 - C6 - E6 D6 C6 -", "B5 - - - D6 - B5 -",
      "E5 - A5 - C6 B5 A5 -", "C6 - A5 - F5 - A5 C6", "E6 - D6 - C6 - G5 -",  "G5 - A5 - B5 - D6 -",
      "A5 - C6 - F6 - E6 D6", "D6 - B5 - G5 - B5 D6", "E6 - - - B5 - G5 -",   "A5 - C6 - E6 - - -",
      "F6 - E6 - C6 - A5 -",  "G5 - B5 - D6 - G6 -",  "E6 - C6 - A5 - C6 -",  "B5 - - - . . . ."};
  Track lead{
      .name = "lead", .voice = Voice::kPluckLead, .gain = 0.8f, .pan = 0.2f, .reverbSend = 0.3f};
  AddBars(lead, song, 0, hook, 0.8f);
  Track glock{.name = "glockenspiel",
              .voice = Voice::kGlockenspiel,
              .gain = 0.24f,
              .pan = 0.35f,
              .reverbSend = 0.4f};
  // These eight strings repeat bars 8 to 15 of the hook, and the final 12 lifts them an octave. A
  // change to the second half of the hook has to be made here too, or the two parts will clash.
  AddBars(
      glock, song, 8,
      {"A5 - C6 - F6 - E6 D6", "D6 - B5 - G5 - B5 D6", "E6 - - - B5 - G5 -", "A5 - C6 - E6 - - -",
       "F6 - E6 - C6 - A5 -", "G5 - B5 - D6 - G6 -", "E6 - C6 - A5 - C6 -", "B5 - - - . . . ."},
      0.7f, 12);

  Track kick{.name = "kick", .voice = Voice::kKick, .gain = 0.28f, .reverbSend = 0.0f};
  Track clap{
      .name = "clap", .voice = Voice::kClap, .gain = 0.56f, .pan = 0.05f, .reverbSend = 0.25f};
  Track hats{.name = "closed hats",
             .voice = Voice::kClosedHat,
             .gain = 0.28f,
             .pan = 0.3f,
             .reverbSend = 0.05f};
  Track openHats{.name = "open hats",
                 .voice = Voice::kOpenHat,
                 .gain = 0.21f,
                 .pan = -0.25f,
                 .reverbSend = 0.1f};
  Track snare{.name = "snare", .voice = Voice::kSnare, .gain = 0.6f, .reverbSend = 0.2f};
  for (int bar = 0; bar < song.bars; ++bar) {
    const double start = song.barStart(bar);
    // Each pattern has sixteen quarter-beat steps, exactly one four-beat bar. Steps 0, 4, 8 and 12
    // are the four beats, so the claps at steps 4 and 12 fall on beats two and four.
    AddHits(kick, start, 0.25, "x...x...x...x...", 0.8f);
    AddHits(clap, start, 0.25, "....x.......x...", 0.7f);
    AddHits(hats, start, 0.25, "xoxoxoxoxoxoxoxo", 0.6f);
    // Steps 2, 6, 10 and 14 lie half way between the kicks, together with the chord stabs.
    if (bar >= 8) AddHits(openHats, start, 0.25, "..x...x...x...x.", 0.6f);
  }
  // The fill starts at step 8, half way through the last bar, just where lead and glockenspiel
  // stop for their rests. Kick, claps and hats play on beneath it.
  AddHits(snare, song.barStart(15), 0.25, "........ooxoxxXX", 0.6f);

  // Copies the finished tracks, so every note has to be added before this line.
  song.tracks = {bass, stabs, pad, lead, glock, kick, clap, hats, openHats, snare};
  return song;
}

}  // namespace synth
