/*
 * Measures sounds along three paths. Peak and RMS come straight from the samples; centroid and
 * flatness are derived from the averaged power spectrum; loudness filters each channel, takes the
 * power of overlapping blocks, adds the channels and gates the result. Analyse bundles the first
 * two paths for a mono sound, while loudness is asked for separately.
 */
#include "tools/synth/output/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "tools/synth/dsp/Filter.h"
#include "tools/synth/output/Fft.h"

namespace synth {

double GainToDb(double gain) {
  // Silence maps to minus infinity, so callers must expect a value that is not finite.
  return gain > 0.0 ? 20.0 * std::log10(gain) : -std::numeric_limits<double>::infinity();
}

double DbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

double PeakOf(std::span<const float> samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

double RmsOf(std::span<const float> samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<double> AveragePowerSpectrum(std::span<const float> samples, size_t fftSize) {
  std::vector<double> power(fftSize / 2 + 1, 0.0);
  std::vector<std::complex<double>> frame(fftSize);
  const size_t hop = fftSize / 2;
  size_t frames = 0;
  // The start == 0 test guarantees one frame, padded with zeros, for a sound shorter than fftSize,
  // so the division by `frames` is never by zero. Longer sounds use full frames only: 5000 samples
  // at size 2048 give starts 0, 1024 and 2048, and the rest is left out.
  for (size_t start = 0; start == 0 || start + fftSize <= samples.size(); start += hop) {
    for (size_t i = 0; i < fftSize; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / fftSize);
      const double s = start + i < samples.size() ? samples[start + i] : 0.0;
      frame[i] = s * window;
    }
    Fft(frame);
    for (size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
    ++frames;
  }
  for (double& p : power) p /= static_cast<double>(frames);
  return power;
}

namespace {

double BinHz(size_t bin, size_t bins) {
  // A spectrum has fftSize / 2 + 1 bins, so 2 * (bins - 1) recovers the FFT size: 1025 bins mean
  // 2048.
  return static_cast<double>(bin) * kSampleRate / (2.0 * static_cast<double>(bins - 1));
}

}  // namespace

double SpectralCentroidHz(const std::vector<double>& power) {
  double weighted = 0.0, total = 0.0;
  // Bin 0 is a constant offset at 0 Hz; counting it would only enlarge the total and drag the
  // centroid down.
  for (size_t k = 1; k < power.size(); ++k) {
    weighted += power[k] * BinHz(k, power.size());
    total += power[k];
  }
  return total > 0.0 ? weighted / total : 0.0;
}

double SpectralFlatness(const std::vector<double>& power, double lowHz, double highHz) {
  double logSum = 0.0, sum = 0.0;
  size_t count = 0;
  for (size_t k = 1; k < power.size(); ++k) {
    const double hz = BinHz(k, power.size());
    if (hz < lowHz || hz > highHz) continue;
    // Keeps the logarithm finite for an empty bin.
    const double p = power[k] + 1e-20;
    logSum += std::log(p);
    sum += p;
    ++count;
  }
  if (count == 0 || sum <= 0.0) return 0.0;
  // Averaging logarithms gives the geometric mean without a product that could overflow or
  // underflow. Powers 1 and 4 give 2 / 2.5 = 0.8.
  return std::exp(logSum / count) / (sum / count);
}

namespace {

// Mean square per 400 ms block (stepped by 100 ms) of one ear-weighted channel.
std::vector<double> BlockPowers(const Mono& channel) {
  Biquad shelf, lowCut;
  shelf.SetHighShelf(1681.97, 0.7072, 4.0);
  lowCut.SetHighpass(38.13, 0.5003);
  std::vector<double> weighted(channel.size());
  for (size_t i = 0; i < channel.size(); ++i) {
    // The whole channel is filtered in one run before it is cut into blocks, because the filters
    // carry state from sample to sample and a restart per block would add a transient to each.
    weighted[i] = lowCut.Process(shelf.Process(channel[i]));
  }
  const size_t block = FramesFor(0.4), step = FramesFor(0.1);
  std::vector<double> powers;
  // Only complete blocks count, so a sound under 400 ms gives none and its loudness comes out as
  // minus infinity.
  for (size_t start = 0; start + block <= weighted.size(); start += step) {
    double sum = 0.0;
    for (size_t i = start; i < start + block; ++i) sum += weighted[i] * weighted[i];
    powers.push_back(sum / static_cast<double>(block));
  }
  return powers;
}

double GatedLoudness(const std::vector<double>& blockPowers) {
  const auto loudness = [](double power) { return -0.691 + 10.0 * std::log10(power + 1e-30); };
  const auto meanAbove = [&](double gate) {
    double sum = 0.0;
    size_t count = 0;
    for (double p : blockPowers) {
      // The gate compares decibels but the mean is taken over power, so loud blocks weigh more
      // than they would in an average of decibels.
      if (loudness(p) > gate) {
        sum += p;
        ++count;
      }
    }
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  // Gating takes two passes: the first drops near silence, the second whatever lies more than 10
  // dB below the mean of the remainder. Blocks at -20 and -40 average to about -23, so the gate
  // sits near -33, the quiet block falls out and the result is -20.
  const double ungated = meanAbove(-70.0);
  if (ungated <= 0.0) return -std::numeric_limits<double>::infinity();
  return loudness(meanAbove(loudness(ungated) - 10.0));
}

}  // namespace

double IntegratedLoudness(const Stereo& sound) {
  const std::vector<double> left = BlockPowers(sound.left);
  const std::vector<double> right = BlockPowers(sound.right);
  std::vector<double> both(left.size());
  // Powers are added, not averaged, so the same signal in both channels reads about 3 dB louder
  // than in one. Both channels must have the same length.
  for (size_t i = 0; i < both.size(); ++i) both[i] = left[i] + right[i];
  return GatedLoudness(both);
}

double IntegratedLoudness(const Mono& sound) {
  return GatedLoudness(BlockPowers(sound));
}

SoundStats Analyse(std::span<const float> mono) {
  const std::vector<double> power = AveragePowerSpectrum(mono);
  // Filled by position, so the order must match the fields of SoundStats.
  return {SecondsOf(mono.size()), GainToDb(PeakOf(mono)), GainToDb(RmsOf(mono)),
          SpectralCentroidHz(power), SpectralFlatness(power, 200.0, 12000.0)};
}

}  // namespace synth
