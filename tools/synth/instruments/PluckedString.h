#pragma once
// A plucked string (ukulele, pizzicato bass) by the classic delay-line method: a burst of noise
// circulates through a delay one period long, and a gentle averaging filter in the loop takes
// the highs away a little more on every trip, just as a real string loses them.

#include <cstdint>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct StringTone {
  double ringSeconds = 1.5;     // time for a freely ringing note to fall by 60 dB
  double brightness = 0.5;      // 0 dull .. 1 bright pick
  double pluckPosition = 0.18;  // fraction of the string length from the bridge
  double muteSeconds = 0.08;    // how fast a released note is damped
};

StringTone Ukulele();
StringTone PizzicatoBass();

Mono PluckString(const StringTone& tone, double hz, double heldSeconds, float velocity,
                 uint64_t seed);

}  // namespace synth
