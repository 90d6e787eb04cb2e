#pragma once
// Small, soft drum voices for the music loops and a few cues. All noise comes from the given
// seed, so a groove renders the same every time while its hits still differ slightly.

#include <cstdint>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

Mono Kick(float velocity);
Mono Snare(float velocity, uint64_t seed);
Mono Clap(float velocity, uint64_t seed);
Mono ClosedHat(float velocity, uint64_t seed);
Mono OpenHat(float velocity, uint64_t seed);
Mono Shaker(float velocity, uint64_t seed);
Mono FingerSnap(float velocity, uint64_t seed);
// A short splash of bright noise, the "crash" at the end of a roll.
Mono Splash(float velocity, uint64_t seed);

}  // namespace synth
