// Paper sounds: pages, tearing, pasting, and the camera that takes the doll's photo.

#include "tools/synth/cues/CueKit.h"
#include "tools/synth/cues/CueRecipes.h"
#include "tools/synth/instruments/Blips.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/NoiseShapes.h"

namespace synth::cues {

Mono Flip() {
  // The page lifts (a rising swish that flutters), crosses over, and lands with a soft flap.
  Mono out = Swish({.seconds = 0.42,
                    .startHz = 700,
                    .peakHz = 3200,
                    .endHz = 1400,
                    .q = 0.9,
                    .peakAt = 0.55,
                    .flutterHz = 26,
                    .flutterDepth = 0.35,
                    .seed = 101});
  MixAt(out, NoiseBurst(150, 900, 0.003, 0.025, 102), 0.33, 0.9f);
  MixAt(out,
        Grains({.seconds = 0.38,
                .grainsPerSecond = 120,
                .peakAt = 0.5,
                .minGrain = 0.001,
                .maxGrain = 0.004,
                .lowHz = 2500,
                .highHz = 6000,
                .seed = 103}),
        0.02, 0.3f);
  return InSmallRoom(out, 0.12f);
}

Mono Camera() {
  // Shutter: a bright tick as it opens, then the heavier clack of it closing.
  Mono out = NoiseBurst(2500, 9000, 0.0003, 0.0025, 1001);
  MixAt(out, Blip({.startHz = 3200, .endHz = 2600, .attack = 0.0004, .tau = 0.004}), 0.0, 0.5f);
  MixAt(
      out,
      Swish(
          {.seconds = 0.06, .startHz = 2500, .peakHz = 3500, .endHz = 3000, .q = 2, .seed = 1002}),
      0.008, 0.25f);
  MixAt(out, NoiseBurst(600, 4000, 0.0005, 0.008, 1003), 0.07, 1.1f);
  MixAt(out, Blip({.startHz = 900, .endHz = 500, .glideTau = 0.01, .attack = 0.0006, .tau = 0.012}),
        0.07, 0.6f);
  return InSmallRoom(out, 0.12f);
}

Mono Confetti() {
  // A party popper: low pop and a puff of air, then paper bits crackling and a little glitter.
  Mono out = Blip({.startHz = 180, .endHz = 60, .glideTau = 0.015, .attack = 0.001, .tau = 0.03});
  MixAt(out, NoiseBurst(300, 3000, 0.0005, 0.012, 1801), 0.0, 0.9f);
  MixAt(out,
        Grains({.seconds = 0.9,
                .grainsPerSecond = 110,
                .peakAt = 0.15,
                .minGrain = 0.001,
                .maxGrain = 0.003,
                .lowHz = 2000,
                .highHz = 7000,
                .seed = 1802}),
        0.04, 0.55f);
  MixAt(out, Shimmer(0.7, 1803), 0.08, 0.6f);
  return InSmallRoom(out, 0.12f);
}

Mono PaperTear() {
  // Paper fibres giving way one after another: a dense cloud of rough bursts over a torn band
  // of noise, with a few louder rips where the tear jumps.
  Mono out = Grains({.seconds = 0.7,
                     .grainsPerSecond = 900,
                     .peakAt = 0.35,
                     .minGrain = 0.002,
                     .maxGrain = 0.01,
                     .lowHz = 900,
                     .highHz = 4500,
                     .seed = 2201});
  MixAt(out,
        Swish({.seconds = 0.7,
               .startHz = 1200,
               .peakHz = 2500,
               .endHz = 1600,
               .q = 0.6,
               .peakAt = 0.35,
               .flutterHz = 45,
               .flutterDepth = 0.6,
               .seed = 2202}),
        0.0, 0.6f);
  constexpr double kRips[] = {0.08, 0.27, 0.46};
  for (int i = 0; i < 3; ++i) {
    MixAt(out, NoiseBurst(700, 3500, 0.001, 0.012, 2210 + i), kRips[i], 0.7f);
  }
  return InSmallRoom(out, 0.08f);
}

Mono PhotoPasted() {
  // The photo slaps onto the page, then glints.
  Mono out = Swish({.seconds = 0.06, .startHz = 800, .peakHz = 2000, .endHz = 1500, .seed = 2401});
  MixAt(out, NoiseBurst(120, 2200, 0.001, 0.02, 2402), 0.05, 1.0f);
  MixAt(out, Blip({.startHz = 140, .endHz = 80, .glideTau = 0.02, .attack = 0.001, .tau = 0.03}),
        0.05, 0.7f);
  MixAt(out, Arpeggio(WithRing(Glockenspiel(), 0.35), {"G6", "B6", "D7"}, 0.04, 0.25f, 0.35f, 2403),
        0.15);
  MixAt(out, Shimmer(0.5, 2404), 0.15, 0.8f);
  return InSmallRoom(out, 0.12f);
}

}  // namespace synth::cues
