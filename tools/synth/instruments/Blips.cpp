/*
 * Renders short tones whose pitch moves while they fade. Each sample works out the current
 * frequency, advances a Phasor by it, shapes the wave with StrikeLevel and stores it. A closing
 * fade brings the last sample to 0.
 */
#include "tools/synth/instruments/Blips.h"

#include <cmath>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Oscillator.h"

namespace synth {

Mono Blip(const BlipShape& shape) {
  // The length follows from the decay to -60 dB, so a longer `tau` makes a longer buffer.
  Mono out(FramesFor(StrikeLength(shape.attack, shape.tau)), 0.0f);
  Phasor phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // After one `glideTau`, 37% of the distance is left: going from 800 to 400 Hz, the pitch is
    // then about 547 Hz.
    const double hz = shape.endHz + (shape.startHz - shape.endHz) * std::exp(-t / shape.glideTau);
    const double p = phase.Next(hz);
    const double tone = SineWave(p) + shape.overtone * SineWave(2.0 * p);
    out[i] = static_cast<float>(tone * StrikeLevel(t, shape.attack, shape.tau));
  }
  FadeOut(out, 0.003);
  return out;
}

Mono Wobble(const WobbleShape& shape) {
  Mono out(FramesFor(shape.seconds), 0.0f);
  Phasor phase, vibrato;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    const double bend = 1.0 - shape.drop * t / shape.seconds;
    // The vibrato has its own phase, and its depth scales with the pitch: 500 Hz at 0.12 swings
    // between 440 and 560 Hz before the bend.
    const double hz =
        shape.hz * bend * (1.0 + shape.vibratoDepth * SineWave(vibrato.Next(shape.vibratoHz)));
    const double p = phase.Next(hz);
    // Mostly sine with a little triangle: round, with just enough edge to sound rubbery.
    const double tone = 0.75 * SineWave(p) + 0.25 * TriangleWave(p);
    out[i] = static_cast<float>(tone * StrikeLevel(t, 0.004, shape.tau));
  }
  // The decay may still be audible when `seconds` runs out, so this fade prevents a click at the
  // cut.
  FadeOut(out, 0.02);
  return out;
}

}  // namespace synth
