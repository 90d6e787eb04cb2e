#pragma once
// Small building blocks several cue recipes share.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/instruments/Mallet.h"

namespace synth::cues {

// Frequency of a note name such as "E6"; a misspelt name is a programming error and throws.
double Hz(std::string_view noteName);

// Strikes `tone` on each note in turn, `spacing` seconds apart, velocities from `firstVelocity`
// to `lastVelocity`.
Mono Arpeggio(const MalletTone& tone, std::initializer_list<std::string_view> notes, double spacing,
              float firstVelocity, float lastVelocity, uint64_t seed = 1);

// Several notes struck together.
Mono Chord(const MalletTone& tone, std::initializer_list<std::string_view> notes, float velocity);

// Faint, very high glitter: a few tiny bell pings over a wash of fine grains.
Mono Shimmer(double seconds, uint64_t seed);

// A little room around a cue, so it sits in the same space as the others.
Mono InSmallRoom(const Mono& dry, float wet = 0.15f);

}  // namespace synth::cues
