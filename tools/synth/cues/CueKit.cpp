/*
 * Turns note names into frequencies and layers mallet strikes and noise into short phrases that
 * cue recipes mix further. Pitches given by name pass through Hz, while Shimmer draws its own at
 * random from its seed. InSmallRoom comes last in a recipe, over the finished mix.
 */
#include "tools/synth/cues/CueKit.h"

#include <stdexcept>
#include <string>

#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Pitch.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/instruments/NoiseShapes.h"

namespace synth::cues {

double Hz(std::string_view noteName) {
  const auto note = ParseNoteName(noteName);
  if (!note) throw std::invalid_argument("not a note name: " + std::string(noteName));
  return NoteToHz(*note);
}

Mono Arpeggio(const MalletTone& tone, std::initializer_list<std::string_view> notes, double spacing,
              float firstVelocity, float lastVelocity, uint64_t seed) {
  Mono out;
  const size_t count = notes.size();
  size_t i = 0;
  for (std::string_view note : notes) {
    // Runs from 0 at the first note to 1 at the last; a single note takes firstVelocity, which
    // also avoids dividing by zero.
    const float blend = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const float velocity = firstVelocity + (lastVelocity - firstVelocity) * blend;
    // Each note derives its own seed from its position.
    MixAt(out, Strike(tone, Hz(note), velocity, DeriveSeed(seed, i)), spacing * i);
    ++i;
  }
  return out;
}

Mono Chord(const MalletTone& tone, std::initializer_list<std::string_view> notes, float velocity) {
  Mono out;
  // Dividing by the note count keeps a bigger chord from growing louder.
  const float each = velocity / static_cast<float>(notes.size());
  for (std::string_view note : notes) MixAt(out, Strike(tone, Hz(note), each), 0.0);
  return out;
}

Mono Shimmer(double seconds, uint64_t seed) {
  Mono out = Grains({.seconds = seconds,
                     .grainsPerSecond = 70,
                     .peakAt = 0.3,
                     .minGrain = 0.001,
                     .maxGrain = 0.003,
                     .lowHz = 7000,
                     .highHz = 12000,
                     .seed = seed});
  // Scaled before the pings are mixed in, so only the grains are softened.
  Scale(out, 0.4f);
  NoiseSource chance(DeriveSeed(seed, 1));
  const MalletTone ping = WithRing(Glockenspiel(), 0.35);
  for (int i = 0; i < 5; ++i) {
    // Time, pitch and velocity are drawn in this order from one sequence; reordering or adding
    // draws changes the sound for a given seed.
    const double at = chance.Between(0.0, seconds * 0.7);
    const double hz = chance.Between(2600.0, 4200.0);
    MixAt(out, Strike(ping, hz, static_cast<float>(chance.Between(0.08, 0.18))), at);
  }
  return out;
}

Mono InSmallRoom(const Mono& dry, float wet) {
  return WithRoom(dry, wet, {.size = 0.35, .damping = 0.5}, 0.6);
}

}  // namespace synth::cues
