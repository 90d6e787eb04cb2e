/*
 * Converts the note number to a frequency once, then hands the note to the instrument chosen by
 * the voice. Struck voices get pitch, velocity and seed but no held time, so the length of the
 * note in the song does not reach them. Plucked and sustained voices also get the held time, and
 * drums get neither pitch nor held time.
 */
#include "tools/synth/music/VoiceBank.h"

#include "tools/synth/dsp/Pitch.h"
#include "tools/synth/instruments/Drums.h"
#include "tools/synth/instruments/Mallet.h"
#include "tools/synth/instruments/PluckedString.h"
#include "tools/synth/instruments/SubtractiveVoices.h"

namespace synth {

// The seed goes unused for kRoundBass, kPluckLead and kKick, so for them it cannot make two
// otherwise equal notes differ.
Mono PlayVoice(Voice voice, int note, double heldSeconds, float velocity, uint64_t seed) {
  const double hz = NoteToHz(note);
  switch (voice) {
    case Voice::kMarimba:
      return Strike(Marimba(), hz, velocity, seed);
    case Voice::kKalimba:
      return Strike(Kalimba(), hz, velocity, seed);
    case Voice::kGlockenspiel:
      return Strike(WithRing(Glockenspiel(), 0.7), hz, velocity, seed);
    case Voice::kWoodBlock:
      return Strike(WoodBlock(), hz, velocity, seed);
    case Voice::kUkulele:
      return PluckString(Ukulele(), hz, heldSeconds, velocity, seed);
    case Voice::kPizzicatoBass:
      return PluckString(PizzicatoBass(), hz, heldSeconds, velocity, seed);
    case Voice::kRoundBass:
      return RoundBass(hz, heldSeconds, velocity);
    case Voice::kSoftPad:
      return SoftPad(hz, heldSeconds, velocity, seed);
    case Voice::kPluckLead:
      return PluckLead(hz, heldSeconds, velocity);
    case Voice::kKick:
      return Kick(velocity);
    case Voice::kSnare:
      return Snare(velocity, seed);
    case Voice::kClap:
      return Clap(velocity, seed);
    case Voice::kClosedHat:
      return ClosedHat(velocity, seed);
    case Voice::kOpenHat:
      return OpenHat(velocity, seed);
    case Voice::kShaker:
      return Shaker(velocity, seed);
    case Voice::kFingerSnap:
      return FingerSnap(velocity, seed);
  }
  // Reached only by a value that matches no case, which yields an empty sound. Having no default
  // label lets compilers warn when a new Voice is not handled above.
  return {};
}

}  // namespace synth
