#pragma once
// Short pitched sounds with a moving pitch: pops, clicks, blips and boings.

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct BlipShape {
  double startHz = 800;
  double endHz = 400;
  double glideTau = 0.02;  // time constant of the pitch glide, seconds
  double attack = 0.0015;
  double tau = 0.03;      // loudness decay time constant
  float overtone = 0.0f;  // loudness of the octave above, for a brighter blip
};
// A sine whose pitch glides exponentially from start to end while it decays.
Mono Blip(const BlipShape& shape);

struct WobbleShape {
  double hz = 500;
  double seconds = 0.4;
  double vibratoHz = 9;
  double vibratoDepth = 0.12;  // fraction of the pitch
  double drop = 0.0;           // fraction the pitch sinks over the length
  double tau = 0.15;
};
// A rubbery "boing": a triangle-ish tone with a deep, fast vibrato.
Mono Wobble(const WobbleShape& shape);

}  // namespace synth
