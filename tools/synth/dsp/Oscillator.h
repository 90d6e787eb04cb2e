#pragma once
// Waveforms as functions of a phase measured in cycles ([0, 1)), and the phase accumulator that
// drives them. Saw and square are band-limited with a polynomial correction at each jump, so
// bright notes do not alias into the audible range.

namespace synth {

class Phasor {
 public:
  explicit Phasor(double startPhase = 0.0) : phase_(startPhase) {}

  // Returns the current phase, then advances by one sample at `hz`.
  double Next(double hz);
  double phase() const { return phase_; }

 private:
  double phase_;
};

float SineWave(double phase);
float TriangleWave(double phase);
// `increment` is the phase step per sample (hz / sample rate), needed for the band limiting.
float SawWave(double phase, double increment);
float SquareWave(double phase, double increment, double width = 0.5);

}  // namespace synth
