#pragma once
// Seeded noise. The generator is spelled out here (a 64-bit split-mix) rather than taken from
// <random>, whose distributions may differ between standard libraries: the same seed must give
// the same samples, and so the same sound files, on every machine.

#include <cstdint>

namespace synth {

class NoiseSource {
 public:
  explicit NoiseSource(uint64_t seed) : state_(seed) {}

  uint64_t NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1), with 53 bits of resolution.
  double Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

  double Between(double low, double high) { return low + (high - low) * Uniform(); }

  // White noise sample, uniform in [-1, 1).
  float White() { return static_cast<float>(2.0 * Uniform() - 1.0); }

 private:
  uint64_t state_;
};

// Mixes a base seed with a small number (a note index, a variant) into an unrelated seed.
inline uint64_t DeriveSeed(uint64_t base, uint64_t salt) {
  return NoiseSource(base * 0x100000001B3ull + salt).NextBits();
}

}  // namespace synth
