/*
 * Shapes seeded noise into sweeps, single bursts and clouds of bursts. Swish runs one noise stream
 * through a moving band and a loudness swell, while Grains picks random times and bands and has
 * NoiseBurst render each grain before mixing it in. Each call builds its own noise source and
 * filters, so no state passes between calls.
 */
#include "tools/synth/instruments/NoiseShapes.h"

#include <cmath>
#include <numbers>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"

namespace synth {

Mono Swish(const SwishShape& shape) {
  Mono out(FramesFor(shape.seconds), 0.0f);
  NoiseSource noise(shape.seed);
  Biquad band, smooth;
  smooth.SetLowpass(9000.0);
  const double peak = shape.peakAt * shape.seconds;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsOf(i);
    // Retuning every 32 samples saves a power and a filter setup per sample; sample 0 is included,
    // so the band is set before its first use. With the default shape, half way to the peak (0.075
    // s) gives 500 * 4 ^ 0.5 = 1000 Hz.
    if (i % 32 == 0) {
      // The centre moves on a geometric path, the way pitch is heard.
      const double hz =
          t < peak ? shape.startHz * std::pow(shape.peakHz / shape.startHz, SmoothStep(t / peak))
                   : shape.peakHz * std::pow(shape.endHz / shape.peakHz,
                                             SmoothStep((t - peak) / (shape.seconds - peak)));
      band.SetBandpass(hz, shape.q);
    }
    double level = SwellLevel(t, shape.seconds, shape.peakAt);
    if (shape.flutterDepth > 0.0) {
      // The factor moves between 1 - flutterDepth and 1, so a depth of 0.4 dips to 0.6 and never
      // boosts.
      level *= 1.0 - shape.flutterDepth *
                         (0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * shape.flutterHz * t));
    }
    out[i] = smooth.Process(band.Process(noise.White())) * static_cast<float>(level);
  }
  return out;
}

Mono NoiseBurst(double lowHz, double highHz, double attack, double tau, uint64_t seed) {
  Mono out(FramesFor(StrikeLength(attack, tau, 50.0)), 0.0f);
  NoiseSource noise(seed);
  Biquad low, high;
  // The filters are named by type: the highpass takes the lower edge and the lowpass the upper
  // one.
  high.SetHighpass(lowHz);
  low.SetLowpass(highHz);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = low.Process(high.Process(noise.White())) *
             static_cast<float>(StrikeLevel(SecondsOf(i), attack, tau));
  }
  FadeOut(out, 0.003);
  return out;
}

Mono Grains(const GrainCloud& cloud) {
  Mono out(FramesFor(cloud.seconds), 0.0f);
  NoiseSource chance(cloud.seed);
  // Walk through time with random gaps; the density follows the swell, so the cloud thickens
  // towards its peak and thins out at both ends.
  double t = 0.0;
  uint64_t grain = 0;
  while (t < cloud.seconds) {
    // The floor of 0.05 keeps the density above zero where the swell is silent; a zero would make
    // the next gap infinite and end the cloud at once.
    const double density =
        cloud.grainsPerSecond * std::max(0.05, SwellLevel(t, cloud.seconds, cloud.peakAt));
    // Gaps are exponentially distributed with a mean of 1 / density: at 200 grains per second a
    // draw of 0.5 gives 0.693 / 200, about 3.5 ms. Using 1 - u keeps the logarithm finite for a
    // draw of 0.
    t += -std::log(1.0 - chance.Uniform()) / density;
    if (t >= cloud.seconds) break;
    const double length = chance.Between(cloud.minGrain, cloud.maxGrain);
    const double centre = chance.Between(cloud.lowHz, cloud.highHz);
    const auto loudness =
        static_cast<float>(chance.Between(0.3, 1.0) * SwellLevel(t, cloud.seconds, cloud.peakAt));
    // A separate seed per grain keeps the bursts from repeating the same noise, which the ear
    // would hear as a pattern.
    Mono burst = NoiseBurst(centre * 0.6, centre * 1.6, 0.0004, length / 3.0,
                            DeriveSeed(cloud.seed, ++grain));
    MixAt(out, burst, t, loudness);
  }
  return out;
}

}  // namespace synth
