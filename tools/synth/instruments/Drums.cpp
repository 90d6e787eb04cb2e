/*
 * Builds drum voices from filtered noise bursts, with sine bodies added for the kick and snare.
 * NoiseHit returns noise at a peak of 1, so the gains used when mixing set the real balance
 * between layers. Each voice applies velocity last, which changes its loudness but not its tone.
 * Noise depends only on the seed, so equal arguments give equal samples.
 */
#include "tools/synth/instruments/Drums.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Oscillator.h"

namespace synth {
namespace {

// Noise through a band-pass (and, when `highpassHz` > 0, a high-pass), shaped by a strike.
Mono NoiseHit(double seconds, double centreHz, double q, double highpassHz, double attack,
              double tau, uint64_t seed) {
  Mono out(FramesFor(seconds), 0.0f);
  NoiseSource noise(seed);
  Biquad band, high;
  band.SetBandpass(centreHz, q);
  // The high-pass is tuned only when asked for, and the loop repeats the same test to skip it.
  if (highpassHz > 0.0) high.SetHighpass(highpassHz);
  for (size_t i = 0; i < out.size(); ++i) {
    float s = band.Process(noise.White());
    if (highpassHz > 0.0) s = high.Process(s);
    out[i] = s * static_cast<float>(StrikeLevel(SecondsOf(i), attack, tau));
  }
  // The fade comes before the peak search, so the level is set from the samples that are really
  // kept.
  FadeOut(out, 0.005);
  // Filtering takes away most of the noise's level, the more the narrower the band; bringing
  // every hit to a peak of 1 keeps the voices' levels comparable whatever their band.
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // An empty or silent buffer has no peak to divide by and is returned as it is.
  if (peak > 0.0f) Scale(out, 1.0f / peak);
  return out;
}

}  // namespace

Mono Kick(float velocity) {
  Mono out(FramesFor(0.38), 0.0f);
  Phasor phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // The pitch falls from 162 Hz towards 52 Hz and is near 92 Hz after 0.03 s, which gives the
    // thump its downward punch.
    const double hz = 52.0 + 110.0 * std::exp(-t / 0.03);
    const double body = SineWave(phase.Next(hz)) * StrikeLevel(t, 0.001, 0.11);
    // Tanh rounds off the peaks and thickens the tone. Dividing by tanh(1.6) maps a full-level
    // body back to 1.
    out[i] = static_cast<float>(std::tanh(1.6 * body) / std::tanh(1.6));
  }
  // The click is added after the tanh, so it stays undistorted. Its seed is fixed, so kicks differ
  // only in velocity.
  MixAtFrame(out, NoiseHit(0.02, 2500, 0.8, 0, 0.0005, 0.003, 7), 0, 0.25f);
  // The body still has about 3% of its envelope level at 0.38 s, so it needs a fade to end without
  // a step.
  FadeOut(out, 0.01);
  Scale(out, velocity);
  return out;
}

Mono Snare(float velocity, uint64_t seed) {
  Mono out(FramesFor(0.25), 0.0f);
  Phasor low, high;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    out[i] =
        static_cast<float>((0.6 * SineWave(low.Next(185.0)) + 0.3 * SineWave(high.Next(330.0))) *
                           StrikeLevel(t, 0.001, 0.045));
  }
  // At 1.3 the noise outweighs the tones, whose weights add up to 0.9. The mix is not brought back
  // to a peak of 1, so a hard hit can exceed full scale.
  MixAtFrame(out, NoiseHit(0.25, 3800, 0.6, 1200, 0.001, 0.07, seed), 0, 1.3f);
  Scale(out, velocity);
  return out;
}

Mono Clap(float velocity, uint64_t seed) {
  Mono out;
  // A clap is several hands a few milliseconds apart, then the room.
  for (int burst = 0; burst < 3; ++burst) {
    // Bursts start at 0, 11 and 22 ms and last 30 ms, so they overlap. Each gets its own derived
    // seed, since identical noise would sound like one hit repeated.
    MixAt(out, NoiseHit(0.03, 1300, 1.4, 600, 0.0008, 0.005, DeriveSeed(seed, burst)),
          0.011 * burst, 0.9f);
  }
  // The longer tail enters at 30 ms, after the last burst has started, and stretches the clap to
  // 0.28 s.
  MixAt(out, NoiseHit(0.25, 1300, 1.0, 600, 0.002, 0.055, DeriveSeed(seed, 9)), 0.03, 0.8f);
  Scale(out, velocity);
  return out;
}

Mono ClosedHat(float velocity, uint64_t seed) {
  Mono out = NoiseHit(0.07, 9500, 0.9, 6500, 0.0008, 0.012, seed);
  // The hit arrives with a peak of 1, so `velocity` becomes the peak level directly.
  Scale(out, velocity);
  return out;
}

Mono OpenHat(float velocity, uint64_t seed) {
  // The band is close to that of the closed hat. The longer decay, 0.09 s against 0.012 s, is what
  // makes it sound open.
  Mono out = NoiseHit(0.4, 9000, 0.8, 6000, 0.001, 0.09, seed);
  Scale(out, velocity);
  return out;
}

Mono Shaker(float velocity, uint64_t seed) {
  // The 12 ms attack is far slower than in the other voices, so the sound swells in instead of
  // striking.
  Mono out = NoiseHit(0.12, 6500, 1.1, 3000, 0.012, 0.028, seed);
  Scale(out, velocity);
  return out;
}

Mono FingerSnap(float velocity, uint64_t seed) {
  // The highest Q of these voices gives the noise a hint of pitch around 2300 Hz.
  Mono out = NoiseHit(0.08, 2300, 2.5, 900, 0.0006, 0.009, seed);
  Scale(out, velocity);
  return out;
}

Mono Splash(float velocity, uint64_t seed) {
  // About 1% of the level is left after 1 s, and the fade inside NoiseHit takes it to 0.
  Mono out = NoiseHit(1.0, 7500, 0.5, 3500, 0.002, 0.22, seed);
  Scale(out, velocity);
  return out;
}

}  // namespace synth
