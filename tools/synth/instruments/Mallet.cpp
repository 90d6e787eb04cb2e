/*
 * Holds the partial tables of several struck sounds and renders a single hit from such a table. A
 * preset function fills a MalletTone, WithRing can stretch or shorten its decay, and Strike adds
 * one sine per partial plus an optional noise click. Strike's seed affects only that click, so
 * tones with zero thud sound the same for every seed.
 */
#include "tools/synth/instruments/Mallet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"

namespace synth {

MalletTone Marimba() {
  // A tuned marimba bar: second mode two octaves up, third near three octaves and a third.
  return {{{1.0, 1.0f, 0.42}, {3.99, 0.22f, 0.07}, {9.8, 0.05f, 0.02}}, 0.0015, 0.10f, 2500, 0.5};
}

MalletTone Kalimba() {
  // A tine: strong fundamental and a high, quickly dying overtone that gives the "plink".
  return {{{1.0, 1.0f, 0.75}, {5.95, 0.20f, 0.05}, {2.0, 0.06f, 0.25}}, 0.001, 0.05f, 4000, 0.4};
}

MalletTone Glockenspiel() {
  return {{{1.0, 1.0f, 0.9}, {2.76, 0.30f, 0.30}, {5.40, 0.14f, 0.14}, {8.93, 0.06f, 0.07}},
          0.0008,
          0.03f,
          7000,
          0.3};
}

MalletTone Chime() {
  return {{{1.0, 1.0f, 1.1}, {2.0, 0.35f, 0.7}, {3.01, 0.18f, 0.45}, {4.17, 0.10f, 0.25}},
          0.002,
          0.0f,
          0,
          0.2};
}

MalletTone CoinBell() {
  return {{{1.0, 1.0f, 0.30}, {3.0, 0.35f, 0.11}}, 0.0008, 0.0f, 0, 0.0};
}

MalletTone WoodBlock() {
  return {{{1.0, 1.0f, 0.028}, {2.72, 0.35f, 0.012}}, 0.0006, 0.25f, 5000, 0.0};
}

// The tone is taken by value, so the caller's own partials keep their decay. Attack and thud stay
// unscaled.
MalletTone WithRing(MalletTone tone, double factor) {
  for (Partial& p : tone.partials) p.tau *= factor;
  return tone;
}

Mono Strike(const MalletTone& tone, double hz, float velocity, uint64_t seed) {
  // With pitchDamping 0.5, a note at 880 Hz gets (440 / 880) ^ 0.5 = 0.71, so a tau of 0.42 s
  // becomes about 0.30 s. hz must be above zero.
  const double damping = std::pow(440.0 / hz, tone.pitchDamping);
  double longest = 0.0;
  for (const Partial& p : tone.partials) longest = std::max(longest, p.tau * damping);
  Mono out(FramesFor(StrikeLength(tone.attack, longest)), 0.0f);

  for (const Partial& p : tone.partials) {
    const double partialHz = hz * p.ratio;
    // A partial near or above half the sample rate would fold back as a false lower tone.
    if (partialHz > 0.45 * kSampleRate) continue;
    const double tau = p.tau * damping;
    const double step = 2.0 * std::numbers::pi * partialHz / kSampleRate;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = SecondsOf(i);
      out[i] += static_cast<float>(p.gain * StrikeLevel(t, tone.attack, tau) * std::sin(step * i));
    }
  }

  if (tone.thud > 0.0f) {
    NoiseSource noise(seed);
    OnePole colour;
    colour.SetCutoff(tone.thudCutoff);
    // Taking the smaller count keeps the click inside a buffer shorter than 30 ms.
    const size_t thudFrames = std::min(out.size(), FramesFor(0.03));
    for (size_t i = 0; i < thudFrames; ++i) {
      const double level = StrikeLevel(SecondsOf(i), tone.attack, 0.004);
      out[i] += static_cast<float>(tone.thud * level) * colour.Lowpass(noise.White());
    }
  }
  Scale(out, velocity);
  FadeOut(out, 0.005);
  return out;
}

}  // namespace synth
