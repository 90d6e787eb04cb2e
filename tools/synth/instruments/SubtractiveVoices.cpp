/*
 * Renders held notes by running oscillators sample by sample, shaping them with an ADSR and then
 * softening them with a lowpass, or with saturation in the bass. Each voice sizes its buffer with
 * AdsrLength from the same envelope and held time it later gives to AdsrLevel, so the two must
 * stay in step. Velocity is applied at the end and changes loudness but not timbre.
 */
#include "tools/synth/instruments/SubtractiveVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Oscillator.h"

namespace synth {

Mono SoftPad(double hz, double heldSeconds, float velocity, uint64_t seed) {
  const Adsr envelope{0.35, 0.4, 0.8, 0.9};
  Mono out(FramesFor(AdsrLength(envelope, heldSeconds)), 0.0f);
  NoiseSource phases(seed);
  constexpr double kDetuneCents[] = {-7.0, 0.0, 6.0};
  // Phases drawn from the seed keep the three saws from starting lined up. Braces evaluate left to
  // right, so a seed gives each saw the same phase every time.
  Phasor saws[3] = {Phasor(phases.Uniform()), Phasor(phases.Uniform()), Phasor(phases.Uniform())};
  Phasor body;
  Biquad filter;
  // The cutoff follows the note up to 600 Hz and then stays at 1800 Hz, so high chords do not turn
  // bright; 440 Hz gives 1320 Hz.
  filter.SetLowpass(std::min(hz * 3.0, 1800.0), 0.6);
  for (size_t i = 0; i < out.size(); ++i) {
    double sum = 0.0;
    for (int v = 0; v < 3; ++v) {
      // At 440 Hz the saws run at about 438.2, 440 and 441.5 Hz, and their slow beating gives the
      // pad its movement.
      const double voiceHz = hz * std::pow(2.0, kDetuneCents[v] / 1200.0);
      sum += SawWave(saws[v].Next(voiceHz), voiceHz / kSampleRate);
    }
    sum = sum / 3.0 + 0.6 * TriangleWave(body.Next(hz));
    const double level = AdsrLevel(envelope, SecondsOf(i), heldSeconds);
    out[i] = filter.Process(static_cast<float>(0.5 * sum * level));
  }
  FadeOut(out, 0.01);
  Scale(out, velocity);
  return out;
}

Mono RoundBass(double hz, double heldSeconds, float velocity) {
  const Adsr envelope{0.006, 0.25, 0.55, 0.07};
  Mono out(FramesFor(AdsrLength(envelope, heldSeconds)), 0.0f);
  Phasor phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double p = phase.Next(hz);
    // All three harmonics come from one phase, so they stay locked together and the wave shape
    // does not drift during the note.
    const double tone = SineWave(p) + 0.35 * SineWave(2.0 * p) + 0.15 * SineWave(3.0 * p);
    // The level goes inside the tanh below, so the note gets cleaner as it decays. Dividing by
    // tanh(1.2) maps an input of 1 back to 1.
    const double level = AdsrLevel(envelope, SecondsOf(i), heldSeconds);
    // A soft saturation rounds the sum and adds the upper harmonics a phone speaker can play.
    out[i] = static_cast<float>(std::tanh(1.2 * tone * level) / std::tanh(1.2));
  }
  FadeOut(out, 0.005);
  Scale(out, 0.8f * velocity);
  return out;
}

Mono PluckLead(double hz, double heldSeconds, float velocity) {
  const Adsr envelope{0.003, 0.18, 0.35, 0.12};
  Mono out(FramesFor(AdsrLength(envelope, heldSeconds)), 0.0f);
  Phasor saw, square(0.25);
  Biquad filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // For 440 Hz the cutoff starts at 660 + 3500 = 4160 Hz and is down to about 1950 Hz after 70
    // ms. Sample 0 sets it before the filter first runs.
    if (i % 16 == 0) filter.SetLowpass(hz * 1.5 + 3500.0 * std::exp(-t / 0.07), 0.9);
    const double increment = hz / kSampleRate;
    // The square runs 0.2 % sharp, so at 440 Hz it beats against the saw a little less than once a
    // second.
    const double wave = 0.6 * SawWave(saw.Next(hz), increment) +
                        0.4 * SquareWave(square.Next(hz * 1.002), increment, 0.5);
    out[i] = filter.Process(static_cast<float>(wave * AdsrLevel(envelope, t, heldSeconds)));
  }
  FadeOut(out, 0.005);
  Scale(out, 0.6f * velocity);
  return out;
}

Mono ToyHorn(double hz, double heldSeconds, float velocity) {
  const Adsr envelope{0.025, 0.12, 0.75, 0.12};
  Mono out(FramesFor(AdsrLength(envelope, heldSeconds)), 0.0f);
  Phasor pulse, vibrato;
  Biquad filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // Vibrato fades in after the attack, as a player would add it.
    const double depth = 0.004 * SmoothStep((t - 0.12) / 0.2);
    // At full depth a 440 Hz note swings by 1.76 Hz each way, 5.5 times a second. The vibrato
    // phase advances even while the depth is still zero.
    const double noteHz = hz * (1.0 + depth * SineWave(vibrato.Next(5.5)));
    // The cutoff opens from twice to five times the note frequency over 50 ms, for instance from
    // 880 to 2200 Hz at 440 Hz.
    if (i % 16 == 0) filter.SetLowpass(hz * (2.0 + 3.0 * SmoothStep(t / 0.05)), 1.1);
    const double wave = SquareWave(pulse.Next(noteHz), noteHz / kSampleRate, 0.3);
    out[i] = filter.Process(static_cast<float>(wave * AdsrLevel(envelope, t, heldSeconds)));
  }
  FadeOut(out, 0.005);
  Scale(out, 0.5f * velocity);
  return out;
}

}  // namespace synth
