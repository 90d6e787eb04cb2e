/*
 * Gives loudness as a function of time alone, with no state between calls, so a level can be asked
 * for at any moment and in any order. The raised cosine of SmoothStep forms the rises and the
 * falls of held notes and swells, while strikes decay exponentially. The length functions tell a
 * caller how many seconds to render for the matching level function.
 */
#include "tools/synth/dsp/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double SmoothStep(double x) {
  const double t = std::clamp(x, 0.0, 1.0);
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t);
}

namespace {

// Level of the attack-decay-sustain part at `t`, as if the note were never released.
double HeldLevel(const Adsr& e, double t) {
  if (t < 0.0) return 0.0;
  // With an attack of 0 this test fails, so the division is never reached.
  if (t < e.attack) return SmoothStep(t / e.attack);
  const double sinceAttack = t - e.attack;
  if (sinceAttack < e.decay) {
    return 1.0 + (e.sustain - 1.0) * SmoothStep(sinceAttack / e.decay);
  }
  return e.sustain;
}

}  // namespace

double AdsrLevel(const Adsr& envelope, double t, double held) {
  if (t < held) return HeldLevel(envelope, t);
  // The release starts from the level actually reached. With an attack of 0.01 s and a release at
  // 0.005 s, it falls from 0.5, not from 1.
  const double atRelease = HeldLevel(envelope, held);
  if (envelope.release <= 0.0) return 0.0;
  return atRelease * (1.0 - SmoothStep((t - held) / envelope.release));
}

double AdsrLength(const Adsr& envelope, double held) {
  return held + envelope.release;
}

double StrikeLevel(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return SmoothStep(t / attack);
  return std::exp(-(t - attack) / tau);
}

double StrikeLength(double attack, double tau, double floorDb) {
  // Each `tau` loses about 8.69 dB, so 60 dB takes about 6.9 of them: a `tau` of 0.03 s gives
  // 0.207 s after the attack.
  return attack + tau * floorDb / (20.0 * std::log10(std::numbers::e));
}

double SwellLevel(double t, double length, double peakAt) {
  if (t <= 0.0 || t >= length) return 0.0;
  // The clamp leaves some time on both sides of the peak, so neither division below is by zero.
  const double peak = std::clamp(peakAt, 0.01, 0.99) * length;
  return t < peak ? SmoothStep(t / peak) : 1.0 - SmoothStep((t - peak) / (length - peak));
}

}  // namespace synth
