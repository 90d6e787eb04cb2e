/*
 * Computes the transform in place by reordering the input so that neighbours can be merged, then
 * joining transforms of 1 point into 2, 4 and so on up to n. The result is not divided by n.
 */
#include "tools/synth/output/Fft.h"

#include <numbers>
#include <stdexcept>
#include <utility>

namespace synth {

void Fft(std::vector<std::complex<double>>& data) {
  const size_t n = data.size();
  if (n == 0 || (n & (n - 1)) != 0) throw std::invalid_argument("FFT size must be a power of 2");
  // Bit-reversal permutation, then butterflies of growing span.
  for (size_t i = 1, j = 0; i < n; ++i) {
    // Adds one to j from the top bit down, so j stays the bit-reversed i: for n = 8 it runs 4, 2,
    // 6, 1, 5, 3, 7.
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Swaps each pair once; without the test the second visit would undo it.
    if (i < j) std::swap(data[i], data[j]);
  }
  for (size_t span = 2; span <= n; span <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / span);
    for (size_t start = 0; start < n; start += span) {
      std::complex<double> twiddle = 1.0;
      for (size_t k = 0; k < span / 2; ++k) {
        const std::complex<double> even = data[start + k];
        const std::complex<double> odd = data[start + k + span / 2] * twiddle;
        data[start + k] = even + odd;
        data[start + k + span / 2] = even - odd;
        twiddle *= step;
      }
    }
  }
}

}  // namespace synth
