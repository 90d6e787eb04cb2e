// Rewards: coins, stars, sparkles, the prize wheel and unlocks.

#include <cmath>

#include "tools/synth/cues/CueKit.h"
#include "tools/synth/cues/CueRecipes.h"
#include "tools/synth/dsp/Pitch.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/NoiseShapes.h"

namespace synth::cues {

Mono Coin() {
  // The classic pick-up: a short ding and a longer one a fourth above.
  const MalletTone bell = WithRing(CoinBell(), 0.6);
  Mono out = Strike(bell, Hz("B5"), 0.7f);
  MixAt(out, Strike(bell, Hz("E6"), 1.0f), 0.075);
  return InSmallRoom(WithEcho(out, 0.12, 0.25f, 1), 0.1f);
}

Mono StarAt(double rootNote) {
  // Root, fifth, octave in quick succession, then a faint glitter and two soft echoes.
  const MalletTone tone = WithRing(Glockenspiel(), 0.35);
  Mono out;
  constexpr double kSteps[] = {0.0, 7.0, 12.0};
  constexpr float kVelocity[] = {0.7f, 0.8f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    MixAt(out, Strike(tone, NoteToHz(rootNote + kSteps[i]), kVelocity[i], 600 + i), 0.05 * i);
  }
  MixAt(out, Shimmer(0.45, static_cast<uint64_t>(rootNote)), 0.1, 0.6f);
  return InSmallRoom(WithEcho(out, 0.11, 0.3f, 2), 0.15f);
}

Mono Star() {
  return StarAt(84.0);
}  // C6

Mono Sparkle() {
  Mono out = Arpeggio(WithRing(Glockenspiel(), 0.3), {"C6", "D6", "E6", "G6", "A6", "C7", "E7"},
                      0.045, 0.6f, 0.9f, 901);
  MixAt(out, Shimmer(0.8, 902), 0.05, 0.9f);
  return InSmallRoom(WithEcho(out, 0.09, 0.35f, 2), 0.15f);
}

Mono Spin() {
  // A ratchet slowing down: wooden ticks whose gaps grow, over the air of the spinning wheel.
  Mono out;
  double at = 0.0, gap = 0.028;
  int tick = 0;
  while (at < 0.95) {
    const double hz = 2200.0 - 500.0 * at;
    const auto velocity = static_cast<float>(0.9 - 0.3 * at);
    MixAt(out, Strike(WoodBlock(), hz, velocity, 1100 + tick), at);
    at += gap;
    gap *= 1.09;
    ++tick;
  }
  MixAt(out,
        Swish({.seconds = 1.0,
               .startHz = 600,
               .peakHz = 1100,
               .endHz = 500,
               .q = 0.8,
               .peakAt = 0.2,
               .seed = 1190}),
        0.0, 0.35f);
  return InSmallRoom(out, 0.1f);
}

Mono StoryUnlocked() {
  // A rising glissando of chimes over a rising breath of air, settling on a bright chord.
  const MalletTone tone = WithRing(Chime(), 0.3);
  Mono out = Arpeggio(tone, {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"},
                      0.065, 0.35f, 0.8f, 1701);
  MixAt(out,
        Swish({.seconds = 0.8,
               .startHz = 1000,
               .peakHz = 7000,
               .endHz = 6000,
               .q = 0.8,
               .peakAt = 0.8,
               .seed = 1702}),
        0.0, 0.25f);
  MixAt(out, Chord(WithRing(Chime(), 0.22), {"C6", "E6", "G6"}, 1.6f), 0.78);
  MixAt(out, Shimmer(0.8, 1703), 0.8, 0.8f);
  return InSmallRoom(WithEcho(out, 0.13, 0.3f, 2), 0.2f);
}

Mono SpinCompleted() {
  Mono out;
  for (int i = 0; i < 2; ++i) {
    MixAt(out, Strike(WithRing(CoinBell(), 0.6), Hz("E6"), 0.8f + 0.2f * i), 0.15 * i);
    MixAt(out, Strike(WithRing(Glockenspiel(), 0.3), Hz("E7"), 0.25f, 2500 + i), 0.15 * i);
  }
  return InSmallRoom(out, 0.15f);
}

Mono RewardAppear() {
  // A breath of air rises, the arpeggio flashes up and a chord rings out with glitter.
  Mono out = Swish({.seconds = 0.3,
                    .startHz = 1000,
                    .peakHz = 6000,
                    .endHz = 5000,
                    .q = 0.8,
                    .peakAt = 0.85,
                    .seed = 2701});
  Scale(out, 0.3f);
  MixAt(out,
        Arpeggio(WithRing(Glockenspiel(), 0.4), {"C6", "E6", "G6", "C7"}, 0.035, 0.6f, 0.9f, 2702),
        0.18);
  MixAt(out, Chord(WithRing(Chime(), 0.35), {"C6", "E6", "G6"}, 1.5f), 0.3);
  MixAt(out, Shimmer(0.9, 2703), 0.3, 0.9f);
  return InSmallRoom(WithEcho(out, 0.12, 0.25f, 2), 0.18f);
}

}  // namespace synth::cues
