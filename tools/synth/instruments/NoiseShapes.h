#pragma once
// Paper sounds are noise with a shape: a swish is a band of noise whose centre sweeps while it
// swells and fades; a tear or a crackle is many tiny bursts close together.

#include <cstdint>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct SwishShape {
  double seconds = 0.3;
  double startHz = 500;  // band centre at the start, at the loudest point and at the end
  double peakHz = 2000;
  double endHz = 1200;
  double q = 1.0;
  double peakAt = 0.5;        // fraction of the length where it is loudest
  double flutterHz = 0.0;     // paper flutter: a fast wobble of the loudness
  double flutterDepth = 0.0;  // 0 .. 1
  uint64_t seed = 1;
};
Mono Swish(const SwishShape& shape);

// A single burst of band-limited noise with a struck shape.
Mono NoiseBurst(double lowHz, double highHz, double attack, double tau, uint64_t seed);

struct GrainCloud {
  double seconds = 0.5;
  double grainsPerSecond = 200;  // at the densest point
  double peakAt = 0.5;           // fraction of the length where the cloud is densest
  double minGrain = 0.002;       // grain lengths, seconds
  double maxGrain = 0.008;
  double lowHz = 1500;  // grain band
  double highHz = 5000;
  uint64_t seed = 1;
};
// Many short noise grains at random times and loudness: tearing, crackling, rattles.
Mono Grains(const GrainCloud& cloud);

}  // namespace synth
