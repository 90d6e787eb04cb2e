/*
 * Filters one sample at a time, with the tuning kept apart from the running state. A setter
 * replaces only the coefficients and Process or Lowpass then carries on from the stored history,
 * so a cutoff can move mid-sound without a restart. Since each filter remembers its past input,
 * every independent signal needs its own instance.
 */
#include "tools/synth/dsp/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {
namespace {

// Keeps a corner frequency inside the range a digital filter can represent.
double SafeOmega(double hz) {
  // The upper limit is 19845 Hz at this sample rate, short of the 22050 Hz where sin(w) reaches 0
  // and the second-order responses collapse.
  const double clamped = std::clamp(hz, 5.0, 0.45 * kSampleRate);
  return 2.0 * std::numbers::pi * clamped / kSampleRate;
}

}  // namespace

void OnePole::SetCutoff(double hz) {
  coefficient_ = std::exp(-SafeOmega(hz));
}

float OnePole::Lowpass(float x) {
  // The two weights add up to 1, so a steady input settles at its own level whatever the cutoff.
  state_ = (1.0 - coefficient_) * x + coefficient_ * state_;
  return static_cast<float>(state_);
}

void Biquad::SetNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing by `a0` here saves Process a division per sample. The delay values are left alone, so
  // retuning does not clear the sound in progress.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowpass(double hz, double q) {
  // `q` must not be 0, here and in the other setters, because it divides. A higher value narrows
  // the response or sharpens its corner.
  const double w = SafeOmega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  SetNormalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighpass(double hz, double q) {
  const double w = SafeOmega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  SetNormalised((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetBandpass(double hz, double q) {
  const double w = SafeOmega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  SetNormalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighShelf(double hz, double q, double gainDb) {
  // The divisor is 40, not 20, because `a` takes effect twice, in the numerator and against the
  // denominator. For +6 dB it is about 1.41, and the top of the shelf is raised by its square,
  // about 2.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = SafeOmega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  const double root = 2.0 * std::sqrt(a) * alpha;
  SetNormalised(a * ((a + 1.0) + (a - 1.0) * c + root), -2.0 * a * ((a - 1.0) + (a + 1.0) * c),
                a * ((a + 1.0) + (a - 1.0) * c - root), (a + 1.0) - (a - 1.0) * c + root,
                2.0 * ((a - 1.0) - (a + 1.0) * c), (a + 1.0) - (a - 1.0) * c - root);
}

void Biquad::SetPeak(double hz, double q, double gainDb) {
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = SafeOmega(hz), c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  // At the centre the gain is the ratio of `alpha * a` to `alpha / a`, which is `a` squared. At 0
  // dB both halves match and the signal passes unchanged.
  SetNormalised(1.0 + alpha * a, -2.0 * c, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * c,
                1.0 - alpha / a);
}

float Biquad::Process(float x) {
  // Transposed direct form II: two state values, well behaved while the coefficients move.
  const double y = b0_ * x + z1_;
  // `z1_` needs the previous `z2_`, so it must be updated first.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

}  // namespace synth
