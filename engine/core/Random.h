#pragma once
// Seeded random numbers for gameplay and tools.
//
// A seed gives the same numbers on every platform and compiler: the generator
// is std::mt19937_64, whose output the C++ standard fixes, and the mapping to
// ranges is our own because the standard distributions differ between
// library vendors.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed);
  void Reseed(uint64_t seed);

  // A whole number in [minInclusive, maxExclusive); minInclusive when the
  // range is empty or reversed.
  int Range(int minInclusive, int maxExclusive);
  // A number in [minInclusive, maxInclusive]; minInclusive when max <= min.
  float Range(float minInclusive, float maxInclusive);
  // A number in [0, 1], both ends included.
  float Value();
  // True with probability p: never for p <= 0, always for p >= 1. Takes one
  // draw whatever p is, so retuning a probability does not shift later draws.
  bool Chance(float p);

 private:
  // Uniform in [0, bound), bound > 0, without modulo bias.
  uint64_t Below(uint64_t bound);

  std::mt19937_64 engine_;
};

}  // namespace engine
