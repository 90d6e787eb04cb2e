// Getting ready for a battle: D minor at 112 bpm with a light swing, sixteen bars (34.3 s).
// Kalimba tune with chromatic neighbour notes (the "curious" part), a bouncing plucked bass,
// marimba off-beats, and a wood-block tick-tock that rests in the middle section.

#include <array>
#include <string_view>

#include "tools/synth/music/Arranging.h"
#include "tools/synth/music/Chords.h"
#include "tools/synth/music/Pattern.h"
#include "tools/synth/music/Songs.h"

namespace synth {

// Builds each part as a local track with positions in beats, then gathers them all into the song
// at the end. Harmony comes from one chord table, while melody and glockenspiel are written out by
// hand to fit it, so a changed chord needs those bars checked too.
Song BattleSetupSong() {
  Song song;
  song.name = "battle_setup";
  song.bpm = 112;
  song.bars = 16;
  song.swing = 0.08;
  song.room = {.size = 0.55, .damping = 0.5};

  // One chord per bar, indexed by bar number, so the table needs at least song.bars entries.
  const std::array<std::string_view, 16> progression = {
      "Dm", "Dm", "Gm", "A7", "Dm", "Dm", "Bb", "A7", "F", "C", "Gm", "Dm", "Bb", "C", "Gm", "A7"};

  Track bass{.name = "bass", .voice = Voice::kPizzicatoBass, .gain = 1.5f, .reverbSend = 0.08f};
  Track comping{.name = "marimba",
                .voice = Voice::kMarimba,
                .gain = 0.16f,
                .pan = -0.35f,
                .reverbSend = 0.2f};
  Track pad{.name = "pad", .voice = Voice::kSoftPad, .gain = 0.21f, .reverbSend = 0.5f};
  for (int bar = 0; bar < song.bars; ++bar) {
    const ChordShape chord = ParseChord(progression[bar]);
    const double start = song.barStart(bar);
    // Root, fifth, octave, fifth; on a seventh chord walk up its notes instead.
    const bool seventh = chord.intervals.size() == 4;
    // The seventh walk has a major third and a minor seventh. That fits A7, the only seventh chord
    // in the table; a minor seventh chord would need 3 in place of 4.
    const std::array<int, 4> walk =
        seventh ? std::array<int, 4>{0, 4, 7, 10} : std::array<int, 4>{0, 7, 12, 7};
    const int root = RootAtOrAbove(chord, 38);
    for (int beat = 0; beat < 4; ++beat) {
      // Notes last 0.4 of a beat, about 0.21 s at this tempo, which leaves air between them. The
      // first beat is louder to mark the bar.
      bass.notes.push_back({start + beat, 0.4, root + walk[beat], beat == 0 ? 0.9f : 0.7f});
      // The extra half beat puts each chord between two bass notes, and the stronger ones follow
      // beats two and four.
      AddChord(comping, start + beat + 0.5, 0.25, ChordInOctave(chord, 62),
               beat % 2 == 1 ? 0.8f : 0.55f);
    }
    // The pad enters for the second half only. Holding 3.9 of the 4 beats releases each chord just
    // before the next one starts.
    if (bar >= 8) AddChord(pad, start, 3.9, ChordInOctave(chord, 57), 0.6f);
  }

  Track melody{
      .name = "kalimba", .voice = Voice::kKalimba, .gain = 0.6f, .pan = 0.1f, .reverbSend = 0.25f};
  // Sixteen strings of eight eighth-note steps, one string per bar; a missing string would move
  // all later bars one bar early, off their chords.
  AddBars(
      melody, song, 0,
      {"D5 . F5 . A5 . G5 F5", "E5 . D5 . . . A4 .", "Bb4 . D5 . G5 . F5 E5", "C#5 . E5 . A5 - . .",
       "D5 . F5 . A5 . C6 A5", "Bb5 . A5 . F5 . D5 .", "D5 . F5 . Bb5 . A5 G5",
       "A5 - G5 . E5 . C#5 .", "C5 . F5 . A5 . C6 .", "G5 . E5 . C5 . E5 G5",
       "Bb5 . A5 . G5 . D5 .", "F5 . E5 . D5 - . .", "D5 F5 Bb5 . A5 . F5 .",
       "E5 G5 C6 . Bb5 . G5 .", "G5 . Bb5 . D6 . Bb5 G5", "A5 . G5 . E5 . C#5 E5"},
      0.8f);

  Track glock{.name = "glockenspiel",
              .voice = Voice::kGlockenspiel,
              .gain = 0.4f,
              .pan = 0.4f,
              .reverbSend = 0.4f};
  // Bars count from zero, so these two fills sit in the eighth and sixteenth bars, the A7 bars
  // that close each half. Their notes E, C# and A all belong to that chord.
  AddSteps(glock, song.barStart(7), 0.5, ". . . . E6 . C#7 .", 0.7f);
  AddSteps(glock, song.barStart(15), 0.5, ". . E6 . A6 . C#7 E7", 0.6f);

  Track tick{
      .name = "tick", .voice = Voice::kWoodBlock, .gain = 0.42f, .pan = -0.4f, .reverbSend = 0.15f};
  Track tock{
      .name = "tock", .voice = Voice::kWoodBlock, .gain = 0.42f, .pan = 0.4f, .reverbSend = 0.15f};
  Track kick{.name = "kick", .voice = Voice::kKick, .gain = 0.28f, .reverbSend = 0.0f};
  Track snap{
      .name = "snaps", .voice = Voice::kFingerSnap, .gain = 1.0f, .pan = 0.15f, .reverbSend = 0.3f};
  Track shaker{
      .name = "shaker", .voice = Voice::kShaker, .gain = 0.55f, .pan = 0.3f, .reverbSend = 0.1f};
  for (int bar = 0; bar < song.bars; ++bar) {
    const double start = song.barStart(bar);
    const bool middle = bar >= 8 && bar < 12;
    if (!middle) {
      // Tick falls on beats one and three, tock on two and four, seven semitones higher and on the
      // opposite side.
      AddHits(tick, start, 0.5, "x...x...", 0.6f, 81);
      AddHits(tock, start, 0.5, "..x...x.", 0.6f, 88);
    } else {
      // The shaker plays on every eighth in bars 8 to 11, so the pulse carries on while the blocks
      // rest.
      AddHits(shaker, start, 0.5, "oxoxoxox", 0.6f);
    }
    AddHits(kick, start, 0.5, "x...x.o.", 0.7f);
    AddHits(snap, start, 0.5, "..x...x.", 0.6f);
  }

  // The tracks are copied here, so notes added to the locals after this line would not reach the
  // song.
  song.tracks = {bass, comping, pad, melody, glock, tick, tock, kick, snap, shaker};
  return song;
}

}  // namespace synth
