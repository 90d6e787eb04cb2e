#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

// 2^24 - 1: the largest value of 24 raw bits, which a float holds exactly.
constexpr float MAX_FLOAT_BITS = 16777215.0f;
// 2^-53: scales 53 raw bits into [0, 1).
constexpr double DOUBLE_UNIT = 1.0 / 9007199254740992.0;

}  // namespace

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::Reseed(uint64_t seed) {
  engine_.seed(seed);
}

uint64_t Random::Below(uint64_t bound) {
  // 2^64 mod bound raw values at the bottom would make the low results a
  // little likelier; skipping them leaves a whole number of copies of
  // [0, bound). At most half the draws are skipped, usually almost none.
  const uint64_t skipBelow = (uint64_t{0} - bound) % bound;
  uint64_t raw = engine_();
  while (raw < skipBelow) raw = engine_();
  return raw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Written so that NaN bounds also take this exit.
  if (!(maxInclusive > minInclusive)) return minInclusive;
  // Double precision so that even the widest float range cannot overflow.
  // One operation per statement: some compilers fuse a multiply and add
  // written in a single expression, which rounds differently and would make
  // the same seed give different numbers on different devices.
  const double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
  const double offset = span * static_cast<double>(Value());
  const double result = static_cast<double>(minInclusive) + offset;
  return std::clamp(static_cast<float>(result), minInclusive, maxInclusive);
}

float Random::Value() {
  return static_cast<float>(engine_() >> 40) / MAX_FLOAT_BITS;
}

bool Random::Chance(float p) {
  // A sample in [0, 1) with 53 bits, so p = 1 always passes and p = 0 never
  // does, and small probabilities are not rounded away.
  const double sample = static_cast<double>(engine_() >> 11) * DOUBLE_UNIT;
  return sample < static_cast<double>(p);
}

}  // namespace engine
