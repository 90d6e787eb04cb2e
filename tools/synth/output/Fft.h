#pragma once
// An in-place radix-2 fast Fourier transform, enough to look at the spectrum of a cue.

#include <complex>
#include <vector>

namespace synth {

// `data.size()` must be a power of two; throws std::invalid_argument otherwise.
void Fft(std::vector<std::complex<double>>& data);

}  // namespace synth
