// Make-up tools: brushes, the paint dish, the lipstick cap.

#include "tools/synth/cues/CueKit.h"
#include "tools/synth/cues/CueRecipes.h"
#include "tools/synth/instruments/Blips.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/NoiseShapes.h"

namespace synth::cues {

Mono DipBrush() {
  // A soft dab into the dish: a muffled puff and a low, round touch.
  Mono out = NoiseBurst(300, 2500, 0.004, 0.03, 701);
  MixAt(out, Blip({.startHz = 420, .endHz = 300, .glideTau = 0.03, .attack = 0.003, .tau = 0.04}),
        0.0, 0.5f);
  MixAt(out,
        Swish({.seconds = 0.1,
               .startHz = 900,
               .peakHz = 600,
               .endHz = 400,
               .q = 1.5,
               .peakAt = 0.3,
               .seed = 702}),
        0.02, 0.4f);
  return InSmallRoom(out, 0.1f);
}

Mono Brushing() {
  // Three strokes back and forth, the bristles heard as fine grit on each stroke.
  Mono out;
  for (int stroke = 0; stroke < 3; ++stroke) {
    const bool down = stroke % 2 == 0;
    MixAt(out,
          Swish({.seconds = 0.22,
                 .startHz = down ? 2500.0 : 4200.0,
                 .peakHz = 3400,
                 .endHz = down ? 4200.0 : 2500.0,
                 .q = 0.7,
                 .peakAt = 0.4,
                 .seed = 801u + stroke}),
          0.19 * stroke, stroke == 1 ? 0.8f : 1.0f);
  }
  MixAt(out,
        Grains({.seconds = 0.6,
                .grainsPerSecond = 400,
                .peakAt = 0.5,
                .minGrain = 0.001,
                .maxGrain = 0.003,
                .lowHz = 3000,
                .highHz = 8000,
                .seed = 810}),
        0.0, 0.25f);
  return InSmallRoom(out, 0.08f);
}

Mono LipstickOpen() {
  // The cap pulled off: a rising suction pop after a small plastic click.
  Mono out = NoiseBurst(2000, 8000, 0.0003, 0.002, 2001);
  Scale(out, 0.3f);
  MixAt(out,
        Blip({.startHz = 320,
              .endHz = 750,
              .glideTau = 0.012,
              .attack = 0.002,
              .tau = 0.02,
              .overtone = 0.1f}),
        0.012, 1.0f);
  MixAt(out, NoiseBurst(800, 3000, 0.001, 0.006, 2002), 0.012, 0.3f);
  return InSmallRoom(out, 0.08f);
}

Mono LipstickClose() {
  // The cap pushed home: a click, and a firmer click as it seats.
  Mono out;
  constexpr double kClicks[] = {0.0, 0.022};
  constexpr double kPitch[] = {2100.0, 1700.0};
  for (int i = 0; i < 2; ++i) {
    MixAt(out, NoiseBurst(1800, 7000, 0.0003, 0.003, 2101 + i), kClicks[i], 0.6f + 0.3f * i);
    MixAt(out, Strike(WoodBlock(), kPitch[i], 0.4f + 0.2f * i, 2111 + i), kClicks[i]);
  }
  return InSmallRoom(out, 0.08f);
}

}  // namespace synth::cues
