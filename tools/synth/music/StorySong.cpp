// Home and story screens: C major at 100 bpm, twelve bars (28.8 s). A strummed ukulele and a
// singing marimba over a quiet pad, with only a shaker, a soft kick and finger snaps for drums,
// so it can play for a long time without tiring anyone.

#include <array>
#include <map>
#include <string>

#include "tools/synth/music/Arranging.h"
#include "tools/synth/music/Chords.h"
#include "tools/synth/music/Pattern.h"
#include "tools/synth/music/Songs.h"

namespace synth {

Song StorySong() {
  Song song;
  song.name = "story";
  song.bpm = 100;
  song.bars = 12;
  song.swing = 0.03;  // a slight lilt, not yet a shuffle
  song.room = {.size = 0.65, .damping = 0.45};

  const std::array<std::string_view, 12> progression = {"C", "Am", "F",  "G", "C",   "Em",
                                                        "F", "G",  "Am", "F", "Dm7", "G7"};
  // Ukulele shapes, strings in playing order (the high G string first).
  const std::map<std::string_view, std::string> shapes = {
      {"C", "G4+C4+E4+C5"},  {"Am", "A4+C4+E4+A4"},  {"F", "A4+C4+F4+A4"},  {"G", "G4+D4+G4+B4"},
      {"Em", "G4+E4+G4+B4"}, {"Dm7", "A4+D4+F4+C5"}, {"G7", "G4+D4+F4+B4"},
  };

  Track ukulele{.name = "ukulele",
                .voice = Voice::kUkulele,
                .gain = 0.8f,
                .pan = -0.3f,
                .reverbSend = 0.2f,
                .strumSeconds = 0.012};
  Track pad{.name = "pad", .voice = Voice::kSoftPad, .gain = 0.24f, .reverbSend = 0.5f};
  Track bass{.name = "bass", .voice = Voice::kRoundBass, .gain = 0.3f, .reverbSend = 0.05f};
  for (int bar = 0; bar < song.bars; ++bar) {
    const std::string& s = shapes.at(progression[bar]);
    // Down, down-up, up-down-up: the everyday strum.
    AddSteps(ukulele, song.barStart(bar), 0.5,
             s + " - " + s + " " + s + "~ - " + s + "~ " + s + " " + s + "~", 0.7f);
    const ChordShape chord = ParseChord(progression[bar]);
    AddChord(pad, song.barStart(bar), 3.9, ChordInOctave(chord, 55), 0.6f);
    const int root = RootAtOrAbove(chord, 43);
    bass.notes.push_back({song.barStart(bar), 1.4, root, 0.8f});
    bass.notes.push_back({song.barStart(bar) + 2.0, 0.9, root + 7, 0.65f});
    if (bar % 4 == 3) bass.notes.push_back({song.barStart(bar) + 3.5, 0.4, root + 9, 0.5f});
  }

  Track melody{
      .name = "marimba", .voice = Voice::kMarimba, .gain = 0.7f, .pan = 0.15f, .reverbSend = 0.25f};
  AddBars(melody, song, 0,
          {"E5 - - G5 A5 - G5 -", "E5 - C5 - D5 - E5 -", "F5 - A5 - C6 - A5 G5",
           "G5 - - - D5 - . .", "E5 - - G5 A5 - C6 -", "B5 - G5 - E5 - G5 -",
           "A5 - G5 F5 E5 - D5 -", "D5 - - - - - . .", "C6 - B5 A5 E5 - A5 -",
           "A5 - G5 F5 C5 - F5 -", "F5 - E5 D5 A4 - D5 E5", "D5 - - - G4 - B4 D5"},
          0.8f);

  Track glock{.name = "glockenspiel",
              .voice = Voice::kGlockenspiel,
              .gain = 0.38f,
              .pan = 0.35f,
              .reverbSend = 0.4f};
  AddSteps(glock, song.barStart(3), 0.5, "G6 . . . D6 . . .", 0.7f);
  AddSteps(glock, song.barStart(7), 0.5, "B6 . G6 . D6 . . .", 0.7f);
  AddSteps(glock, song.barStart(11), 0.5, "D6 . G6 . B6 . D7 .", 0.6f);

  Track shaker{
      .name = "shaker", .voice = Voice::kShaker, .gain = 0.37f, .pan = 0.4f, .reverbSend = 0.1f};
  Track kick{.name = "kick", .voice = Voice::kKick, .gain = 0.25f, .reverbSend = 0.0f};
  Track snap{
      .name = "snaps", .voice = Voice::kFingerSnap, .gain = 0.9f, .pan = -0.2f, .reverbSend = 0.3f};
  for (int bar = 0; bar < song.bars; ++bar) {
    AddHits(shaker, song.barStart(bar), 0.5, "oxoxoxox", 0.6f);
    AddHits(kick, song.barStart(bar), 0.5, "x...x...", 0.7f);
    AddHits(snap, song.barStart(bar), 0.5, "..x...x.", 0.6f);
  }

  song.tracks = {ukulele, pad, bass, melody, glock, shaker, kick, snap};
  return song;
}

}  // namespace synth
