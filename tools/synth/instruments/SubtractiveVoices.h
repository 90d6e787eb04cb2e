#pragma once
// Sustained voices made the subtractive way: bright band-limited waves, filtered down to
// something soft. They follow the note length (an ADSR), unlike struck bars that just ring.

#include <cstdint>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

// A warm background chord tone: three slightly detuned saws and a triangle, well filtered,
// slow to swell and slow to fade.
Mono SoftPad(double hz, double heldSeconds, float velocity, uint64_t seed);

// A round bass with a few harmonics added so small phone speakers still carry the line.
Mono RoundBass(double hz, double heldSeconds, float velocity);

// A short synth pluck: saw and square whose filter closes quickly, for grooves and stabs.
Mono PluckLead(double hz, double heldSeconds, float velocity);

// A toy trumpet: a narrow pulse with a little vibrato and a filter that opens on the attack.
Mono ToyHorn(double hz, double heldSeconds, float velocity);

}  // namespace synth
