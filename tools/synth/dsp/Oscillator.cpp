/*
 * Turns a frequency into a running phase and a phase into a waveform sample. Phasor holds the only
 * state, while the wave functions depend just on their arguments, so one phase can drive several
 * waves in step. Adding up steps keeps the wave continuous when the frequency changes from sample
 * to sample.
 */
#include "tools/synth/dsp/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

double Phasor::Next(double hz) {
  const double current = phase_;
  phase_ += hz / kSampleRate;
  // Floor also handles steps of more than a cycle and negative frequencies, keeping the phase in
  // [0, 1).
  phase_ -= std::floor(phase_);
  return current;
}

namespace {

// Correction that rounds off a unit step at phase 0 over one sample on either side.
double PolyBlep(double phase, double increment) {
  // No step means no correction, and it avoids dividing by zero.
  if (increment <= 0.0) return 0.0;
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) {
  return phase - std::floor(phase);
}

}  // namespace

float SineWave(double phase) {
  return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}

float TriangleWave(double phase) {
  const double p = Wrap(phase);
  // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jump, so it needs no correction.
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float SawWave(double phase, double increment) {
  const double p = Wrap(phase);
  // At phase 0 the correction is -1, which puts the sample at 0, halfway through the fall from 1
  // to -1.
  return static_cast<float>(2.0 * p - 1.0 - PolyBlep(p, increment));
}

float SquareWave(double phase, double increment, double width) {
  const double p = Wrap(phase);
  double value = p < width ? 1.0 : -1.0;
  value += PolyBlep(p, increment);
  // The falling edge sits at `width`, so the phase is shifted to bring that edge to 0 and the sign
  // is reversed.
  value -= PolyBlep(Wrap(p - width), increment);
  return static_cast<float>(value);
}

}  // namespace synth
