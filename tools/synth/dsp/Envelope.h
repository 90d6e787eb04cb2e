#pragma once
// Amplitude shapes over time. Every shape starts at exactly 0 and rises along a raised cosine,
// never a straight jump, because a step at a note's start is heard as a click.

namespace synth {

struct Adsr {
  double attack = 0.01;  // seconds to full level
  double decay = 0.1;    // seconds from full level to the sustain level
  double sustain = 0.7;  // level held while the note is down
  double release = 0.2;  // seconds from the level at release down to 0
};

// Level `t` seconds after note-on for a note released `held` seconds after note-on.
double AdsrLevel(const Adsr& envelope, double t, double held);
// Seconds until an ADSR note released after `held` is silent.
double AdsrLength(const Adsr& envelope, double held);

// A struck or plucked shape: raised-cosine rise over `attack`, then exponential decay with time
// constant `tau` (the level falls by 1/e every `tau` seconds).
double StrikeLevel(double t, double attack, double tau);
// Seconds after which a strike has fallen below -`floorDb` dB.
double StrikeLength(double attack, double tau, double floorDb = 60.0);

// A swell for swishes and whooshes: 0 at both ends of [0, length], 1 at `peakAt` (a fraction of
// the length), smooth everywhere.
double SwellLevel(double t, double length, double peakAt);

// 0 below 0, 1 above 1, smooth in between.
double SmoothStep(double x);

}  // namespace synth
