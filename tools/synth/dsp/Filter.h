#pragma once
// The two filter shapes every sound here is carved with: a one-pole smoother and a second-order
// section with the usual textbook responses. Both can be retuned between samples, which is how
// swishes sweep and plucks darken while they ring.

namespace synth {

class OnePole {
 public:
  void SetCutoff(double hz);
  float Lowpass(float x);
  // The input minus its lowpassed part.
  float Highpass(float x) { return x - Lowpass(x); }

 private:
  double coefficient_ = 0.0;
  double state_ = 0.0;
};

class Biquad {
 public:
  void SetLowpass(double hz, double q = 0.7071);
  void SetHighpass(double hz, double q = 0.7071);
  // Band-pass with 0 dB at the centre frequency, whatever the Q.
  void SetBandpass(double hz, double q);
  void SetHighShelf(double hz, double q, double gainDb);
  void SetPeak(double hz, double q, double gainDb);

  float Process(float x);
  void Reset() { z1_ = z2_ = 0.0; }

 private:
  void SetNormalised(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace synth
