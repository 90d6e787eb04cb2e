// Cues of touching things: buttons, the on-screen hand, picking items up.

#include "tools/synth/cues/CueKit.h"
#include "tools/synth/cues/CueRecipes.h"
#include "tools/synth/instruments/Blips.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/NoiseShapes.h"

namespace synth::cues {

Mono Button() {
  // A soft pop: a sine dropping quickly in pitch, with a whisper of click on top.
  Mono out = Blip({.startHz = 1100,
                   .endHz = 420,
                   .glideTau = 0.012,
                   .attack = 0.0012,
                   .tau = 0.018,
                   .overtone = 0.15f});
  MixAt(out, NoiseBurst(1500, 5000, 0.0005, 0.002, 11), 0.0, 0.25f);
  return InSmallRoom(out, 0.08f);
}

Mono HandMove() {
  Mono out = Swish({.seconds = 0.32,
                    .startHz = 350,
                    .peakHz = 1500,
                    .endHz = 700,
                    .q = 1.3,
                    .peakAt = 0.45,
                    .seed = 201});
  return InSmallRoom(out, 0.1f);
}

Mono ItemPickUp() {
  // Two bright plucks a fifth apart, going up: "lifted".
  Mono out = Arpeggio(WithRing(Kalimba(), 0.3), {"G5", "D6"}, 0.055, 0.75f, 1.0f, 301);
  MixAt(out, Blip({.startHz = 600, .endHz = 1250, .glideTau = 0.02, .tau = 0.03}), 0.0, 0.12f);
  return InSmallRoom(out);
}

Mono Shake() {
  // A quick rattle: beads in a box, struck back and forth, over a small wobbling tone.
  Mono out;
  for (int i = 0; i < 8; ++i) {
    const bool forth = i % 2 == 0;
    const double low = forth ? 2200 : 1300;
    const float loudness = 0.55f + 0.45f * static_cast<float>(i < 4 ? i : 7 - i) / 3.0f;
    MixAt(out, NoiseBurst(low, low * 2.6, 0.0005, 0.006, 500 + i), 0.042 * i, loudness);
  }
  MixAt(out,
        Grains({.seconds = 0.36,
                .grainsPerSecond = 260,
                .peakAt = 0.45,
                .minGrain = 0.001,
                .maxGrain = 0.004,
                .lowHz = 2500,
                .highHz = 6000,
                .seed = 510}),
        0.0, 0.6f);
  MixAt(out,
        Wobble({.hz = 520, .seconds = 0.36, .vibratoHz = 14, .vibratoDepth = 0.06, .tau = 0.12}),
        0.0, 0.12f);
  return InSmallRoom(out, 0.08f);
}

Mono ScoreParticle() {
  return Blip({.startHz = 1500,
               .endHz = 2300,
               .glideTau = 0.01,
               .attack = 0.001,
               .tau = 0.016,
               .overtone = 0.2f});
}

Mono ItemInspect() {
  // Short-short, a sixth apart, going up: "hmm, what is this?"
  Mono out = Arpeggio(WithRing(Kalimba(), 0.3), {"D5", "B5"}, 0.16, 0.85f, 0.75f, 2301);
  MixAt(out, Arpeggio(WithRing(Marimba(), 0.35), {"D4", "B4"}, 0.16, 0.35f, 0.3f, 2302), 0.0);
  return InSmallRoom(out);
}

Mono HandJiggle() {
  Mono out = Wobble({.hz = 420,
                     .seconds = 0.45,
                     .vibratoHz = 11,
                     .vibratoDepth = 0.1,
                     .drop = 0.15,
                     .tau = 0.18});
  MixAt(out, Swish({.seconds = 0.3, .startHz = 500, .peakHz = 1400, .endHz = 900, .seed = 2601}),
        0.0, 0.5f);
  return InSmallRoom(out, 0.1f);
}

}  // namespace synth::cues
