// Fashion battle: the entrance fanfare and the score reveal.

#include <algorithm>

#include "tools/synth/cues/CueKit.h"
#include "tools/synth/cues/CueRecipes.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/instruments/Drums.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/SubtractiveVoices.h"

namespace synth::cues {

// The pick-ups fall 0.1 s apart and the chord at 0.3, one more equal step, so the beat stays even.
// Moving one time means moving the rest.
Mono EnterBattle() {
  // Toy trumpets: three quick pick-up notes and a held chord, with a drum hit under it.
  Mono out;
  constexpr double kPickups[] = {0.0, 0.1, 0.2};
  for (int i = 0; i < 3; ++i) {
    MixAt(out, ToyHorn(Hz("G4"), 0.07, 0.8f), kPickups[i]);
    MixAt(out, ToyHorn(Hz("E4"), 0.07, 0.5f), kPickups[i]);
    MixAt(out, Snare(0.25f, 1200 + i), kPickups[i]);
  }
  MixAt(out, ToyHorn(Hz("C5"), 0.55, 1.0f), 0.3);
  MixAt(out, ToyHorn(Hz("G4"), 0.55, 0.6f), 0.3);
  MixAt(out, ToyHorn(Hz("E4"), 0.55, 0.5f), 0.3);
  MixAt(out, Kick(0.8f), 0.3);
  MixAt(out, Splash(0.35f, 1210), 0.3);
  MixAt(out, Strike(WithRing(Glockenspiel(), 0.35), Hz("C6"), 0.3f), 0.3);
  return InSmallRoom(out, 0.2f);
}

// Strokes start 0.06 s apart and each gap is 0.96 of the last, so they fall at 0, 0.06, 0.1176 and
// so on.
Mono ScoreReveal() {
  // A snare roll that speeds up and swells, landing on a hit.
  Mono out;
  double at = 0.0, gap = 0.06;
  int hit = 0;
  while (at < 0.9) {
    // Velocity follows time, not the stroke count: 0.15 at the start, 0.4 at 0.45 s, and just
    // under 0.65 at the end.
    const auto velocity = static_cast<float>(0.15 + 0.5 * at / 0.9);
    MixAt(out, Snare(velocity, 1300 + hit), at);
    at += gap;
    // The floor of 0.03 s takes over after 17 strokes, near 0.75 s, and keeps the roll from
    // blurring.
    gap = std::max(0.03, gap * 0.96);
    ++hit;
  }
  constexpr double kHit = 0.95;
  MixAt(out, Kick(1.0f), kHit);
  MixAt(out, Splash(0.5f, 1390), kHit);
  // Chord shares its velocity among the notes, so 1.2 gives each of the four 0.3.
  MixAt(out, Chord(WithRing(Marimba(), 0.35), {"C4", "E4", "G4", "C5"}, 1.2f), kHit);
  MixAt(out, Strike(WithRing(Glockenspiel(), 0.35), Hz("C6"), 0.35f), kHit);
  return InSmallRoom(out, 0.15f);
}

// One pitch in three octaves, struck together; the A5 leads and the others only colour it.
Mono ScoreNormal() {
  Mono out = Strike(WithRing(Glockenspiel(), 0.35), Hz("A5"), 0.9f);
  MixAt(out, Strike(WithRing(Marimba(), 0.4), Hz("A4"), 0.4f), 0.0);
  MixAt(out, Strike(WithRing(Chime(), 0.3), Hz("A6"), 0.1f), 0.0);
  return InSmallRoom(out, 0.15f);
}

// Both arpeggios use the same 0.13 s spacing, so each marimba note lands with the glockenspiel
// note an octave above it.
Mono ScoreMedium() {
  Mono out = Arpeggio(WithRing(Glockenspiel(), 0.35), {"C6", "G6"}, 0.13, 0.8f, 1.0f, 1501);
  MixAt(out, Arpeggio(WithRing(Marimba(), 0.4), {"C5", "G5"}, 0.13, 0.4f, 0.45f, 1502), 0.0);
  return InSmallRoom(out, 0.15f);
}

Mono ScoreHigh() {
  const MalletTone marimba = WithRing(Marimba(), 0.45);
  Mono out = Arpeggio(marimba, {"C5", "E5", "G5"}, 0.11, 0.6f, 0.8f, 1601);
  MixAt(out, Arpeggio(WithRing(Glockenspiel(), 0.3), {"C6", "E6", "G6"}, 0.11, 0.3f, 0.4f, 1602),
        0.0);
  // The run's notes start at 0, 0.11 and 0.22; landing at 0.36 instead of 0.33 holds the chord
  // back slightly.
  constexpr double kLanding = 0.36;
  MixAt(out, Chord(marimba, {"C5", "E5", "G5", "C6"}, 1.6f), kLanding);
  MixAt(out, Chord(WithRing(Glockenspiel(), 0.4), {"C6", "E6"}, 0.7f), kLanding);
  MixAt(out, Strike(WithRing(Chime(), 0.35), Hz("C7"), 0.2f), kLanding);
  MixAt(out, Splash(0.2f, 1603), kLanding);
  MixAt(out, Shimmer(0.8, 1604), kLanding, 0.8f);
  // Echo goes on before the room, so the repeats get the room sound too.
  return InSmallRoom(WithEcho(out, 0.12, 0.2f, 1), 0.18f);
}

}  // namespace synth::cues
