#pragma once
// Turns one note of a song into sound with the voice its track asks for.

#include <cstdint>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/music/Song.h"

namespace synth {

Mono PlayVoice(Voice voice, int note, double heldSeconds, float velocity, uint64_t seed);

}  // namespace synth
