#pragma once
// Struck bars and bells as a sum of decaying sine partials (modal synthesis). What tells a
// marimba from a glockenspiel is only the list of partials: their pitch ratios to the
// fundamental, their loudness and how fast each one dies away, plus a little mallet thud.

#include <cstdint>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct Partial {
  double ratio;  // frequency as a multiple of the fundamental
  float gain;
  double tau;  // decay time constant, seconds
};

struct MalletTone {
  std::vector<Partial> partials;
  double attack = 0.001;     // seconds
  float thud = 0.0f;         // loudness of the mallet's noise click
  double thudCutoff = 3000;  // its brightness, Hz
  // Higher notes ring shorter on real bars: tau scales by (440 / hz) ^ pitchDamping.
  double pitchDamping = 0.0;
};

MalletTone Marimba();
MalletTone Kalimba();
MalletTone Glockenspiel();
MalletTone Chime();      // long, bell-like, for magic moments
MalletTone CoinBell();   // two bright partials: the coin "ding"
MalletTone WoodBlock();  // short and hollow: ticks, ratchets, tick-tock

// The same tone ringing `factor` times as long (below 1: shorter), for cues that must end soon.
MalletTone WithRing(MalletTone tone, double factor);

// One strike at `hz`, lasting until the longest partial has faded out.
Mono Strike(const MalletTone& tone, double hz, float velocity, uint64_t seed = 1);

}  // namespace synth
