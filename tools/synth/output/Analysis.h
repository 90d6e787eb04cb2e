#pragma once
// Objective measures of a sound, standing in for listening: level, loudness, where its energy
// sits in the spectrum, and whether it is tonal (a few sharp partials) or noisy.

#include <cstddef>
#include <span>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

double GainToDb(double gain);
double DbToGain(double db);

double PeakOf(std::span<const float> samples);
double RmsOf(std::span<const float> samples);

// Power per frequency bin (0 .. fftSize / 2), averaged over Hann-windowed frames that overlap
// by half. Bin k is k * sampleRate / fftSize Hz.
std::vector<double> AveragePowerSpectrum(std::span<const float> samples, size_t fftSize = 2048);

// The power-weighted mean frequency: where the "brightness" of a sound sits.
double SpectralCentroidHz(const std::vector<double>& power);

// Geometric over arithmetic mean of the power between two frequencies: near 0 for a few sharp
// partials, towards 1 for noise spread evenly over the band.
double SpectralFlatness(const std::vector<double>& power, double lowHz, double highHz);

// Integrated loudness in LUFS: the signal weighted like the ear (a gentle high-frequency lift
// and a low cut), measured in 400 ms blocks, leaving out silence and blocks far quieter than
// the rest.
double IntegratedLoudness(const Stereo& sound);
double IntegratedLoudness(const Mono& sound);

struct SoundStats {
  double seconds = 0.0;
  double peakDbfs = 0.0;
  double rmsDbfs = 0.0;
  double centroidHz = 0.0;
  double flatness = 0.0;  // measured over 200 Hz .. 12 kHz
};
SoundStats Analyse(std::span<const float> mono);

}  // namespace synth
