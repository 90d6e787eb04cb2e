/*
 * Checks the synth's signal building blocks against figures that can be worked out by hand: filter
 * gains, wave pitch, envelope levels, mixing, noise statistics, note numbers, room decay and
 * loudness. A test typically makes a simple input, such as a steady sine, a one-frame click or
 * seeded noise, runs it through one block and measures the result. Small helpers build those
 * inputs and measurements, and tables of cases feed the parameterised tests. Noise seeds are
 * fixed, so each run draws the same sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Pitch.h"
#include "tools/synth/dsp/Reverb.h"
#include "tools/synth/output/Analysis.h"
#include "tools/synth/output/Fft.h"

namespace synth {
namespace {

// Starts at phase zero with amplitude 1, so the loudness tests can use it as a full-scale sine.
Mono SineOf(double hz, double seconds) {
  Mono out(FramesFor(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * SecondsOf(i)));
  }
  return out;
}

// --- Filters ---------------------------------------------------------------------------------

struct FilterCase {
  const char* name;
  std::function<float(float)> filter;  // one filter instance per case, fed sample by sample
  double inputHz;
  // Both bounds are inclusive, and negative values mean the filter makes the sine quieter.
  double minGainDb;
  double maxGainDb;
};

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesOrStopsASteadySine) {
  const FilterCase& c = GetParam();
  const Mono in = SineOf(c.inputHz, 0.5);
  Mono out(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = c.filter(in[i]);
  // Measure after the filter has settled.
  const std::span<const float> settledIn(in.data() + in.size() / 2, in.size() / 2);
  const std::span<const float> settledOut(out.data() + out.size() / 2, out.size() / 2);
  // The ratio of RMS values cancels the level of the input, so only the filter's gain is left.
  // Half the power reads as 10 * log10(0.5), about -3 dB.
  const double gainDb = GainToDb(RmsOf(settledOut) / RmsOf(settledIn));
  EXPECT_GE(gainDb, c.minGainDb);
  EXPECT_LE(gainDb, c.maxGainDb);
}

// The filter lives behind a shared_ptr because its state must last from one sample to the next,
// and because std::function needs a callable it can copy. Copies of the test case share one
// filter.
std::function<float(float)> BiquadWith(const std::function<void(Biquad&)>& setup) {
  auto filter = std::make_shared<Biquad>();
  setup(*filter);
  return [filter](float x) { return filter->Process(x); };
}

std::function<float(float)> OnePoleLow(double hz) {
  auto filter = std::make_shared<OnePole>();
  filter->SetCutoff(hz);
  return [filter](float x) { return filter->Lowpass(x); };
}

std::function<float(float)> OnePoleHigh(double hz) {
  auto filter = std::make_shared<OnePole>();
  filter->SetCutoff(hz);
  return [filter](float x) { return filter->Highpass(x); };
}

// The ranges leave room around the textbook value. An ideal first-order lowpass loses about 6 dB
// per octave, so 500 Hz to 8000 Hz, four octaves, costs about 24 dB, inside -40 to -15. The corner
// cases bracket -3 dB in the same way.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FilterResponse,
    ::testing::Values(
        FilterCase{"LowpassPassesLows", BiquadWith([](Biquad& f) { f.SetLowpass(1000); }), 100,
                   -0.3, 0.3},
        FilterCase{"LowpassHalfPowerAtCorner", BiquadWith([](Biquad& f) { f.SetLowpass(1000); }),
                   1000, -3.5, -2.5},
        FilterCase{"LowpassStopsHighs", BiquadWith([](Biquad& f) { f.SetLowpass(1000); }), 8000,
                   -60, -30},
        FilterCase{"HighpassStopsLows", BiquadWith([](Biquad& f) { f.SetHighpass(1000); }), 100,
                   -60, -35},
        FilterCase{"HighpassPassesHighs", BiquadWith([](Biquad& f) { f.SetHighpass(1000); }), 8000,
                   -0.3, 0.3},
        FilterCase{"BandpassUnityAtCentre", BiquadWith([](Biquad& f) { f.SetBandpass(2000, 2.0); }),
                   2000, -0.3, 0.3},
        FilterCase{"BandpassStopsFarBelow", BiquadWith([](Biquad& f) { f.SetBandpass(2000, 2.0); }),
                   300, -60, -20},
        FilterCase{"ShelfLiftsHighs",
                   BiquadWith([](Biquad& f) { f.SetHighShelf(1500, 0.707, 6.0); }), 12000, 5.5,
                   6.5},
        FilterCase{"ShelfLeavesLows",
                   BiquadWith([](Biquad& f) { f.SetHighShelf(1500, 0.707, 6.0); }), 100, -0.3, 0.3},
        FilterCase{"PeakBoostsItsFrequency",
                   BiquadWith([](Biquad& f) { f.SetPeak(1000, 1.0, 6.0); }), 1000, 5.7, 6.3},
        FilterCase{"OnePoleLowpassPassesLows", OnePoleLow(500), 40, -0.3, 0.1},
        FilterCase{"OnePoleLowpassDampsHighs", OnePoleLow(500), 8000, -40, -15},
        FilterCase{"OnePoleHighpassDampsLows", OnePoleHigh(2000), 50, -60, -25}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Oscillators -----------------------------------------------------------------------------

struct WaveCase {
  const char* name;
  // `increment` is the phase step per sample in cycles, hz / kSampleRate; the sine and triangle
  // cases ignore it.
  std::function<float(double phase, double increment)> wave;
  double hz;
};

class OscillatorPitch : public ::testing::TestWithParam<WaveCase> {};

TEST_P(OscillatorPitch, CrossesZeroUpwardOncePerCycle) {
  const WaveCase& c = GetParam();
  Phasor phasor(0.1);  // off zero, so no crossing sits exactly on the first sample
  float previous = 0.0f;
  int upward = 0;
  for (size_t i = 0; i < static_cast<size_t>(kSampleRate); ++i) {
    const float s = c.wave(phasor.Next(c.hz), c.hz / kSampleRate);
    // Zero counts as the upper side, so a wave that lands exactly on zero is counted once, on
    // arrival, and not again when it moves on.
    if (i > 0 && previous < 0.0f && s >= 0.0f) ++upward;
    previous = s;
  }
  // The loop covers one second, so the count is the frequency itself. One is allowed either way
  // for a cycle cut by the ends of that second.
  EXPECT_NEAR(upward, c.hz, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, OscillatorPitch,
    ::testing::Values(WaveCase{"Sine", [](double p, double) { return SineWave(p); }, 440},
                      WaveCase{"Triangle", [](double p, double) { return TriangleWave(p); }, 261},
                      WaveCase{"Saw", [](double p, double inc) { return SawWave(p, inc); }, 1000},
                      WaveCase{"Square",
                               [](double p, double inc) { return SquareWave(p, inc, 0.5); }, 3000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Share of a periodic signal's power that is not at a multiple of `hz`: aliasing.
double InharmonicShare(const Mono& signal, double hz) {
  const std::vector<double> power = AveragePowerSpectrum(signal, 8192);
  const double binHz = static_cast<double>(kSampleRate) / 8192.0;
  double off = 0.0, total = 0.0;
  // Starts at 1 to leave out the constant offset in bin 0. The signal must not be silent, since
  // `total` is the divisor below.
  for (size_t k = 1; k < power.size(); ++k) {
    const double f = k * binHz;
    const double harmonic = std::round(f / hz) * hz;
    total += power[k];
    // A pure harmonic spreads over a few neighbouring bins, so four bins each side (about 21.5 Hz
    // at 44100 samples per second) still count as harmonic. With hz = 3100, a bin near 2400 Hz
    // rounds to 3100, is 700 Hz away and counts as off.
    if (std::fabs(f - harmonic) > 4.0 * binHz) off += power[k];
  }
  return off / total;
}

TEST(BandLimitedWaves, AliasFarLessThanNaiveOnes) {
  // The sample rate must not be a multiple of this frequency, or the aliases would fold back onto
  // the harmonics and go unseen. At 44100 the 15th harmonic, 46500 Hz, folds to 2400 Hz, well
  // between harmonics.
  const double hz = 3100.0;
  Mono limited(kSampleRate), naive(kSampleRate);
  Phasor a, b;
  for (size_t i = 0; i < limited.size(); ++i) {
    limited[i] = SawWave(a.Next(hz), hz / kSampleRate);
    naive[i] = SawWave(b.Next(hz), 0.0);  // no increment: no correction
  }
  EXPECT_LT(InharmonicShare(limited, hz), 0.25 * InharmonicShare(naive, hz));
}

// --- Envelopes -------------------------------------------------------------------------------

TEST(Envelopes, AdsrWalksThroughItsStages) {
  // The stage ends add up: the attack peaks at 0.01, the decay reaches the sustain at 0.11, and
  // the release starts at 0.5. Halfway through it, at 0.6, the level is 0.5 * (1 - 0.1 / 0.2) =
  // 0.25, and at 0.7 it is zero.
  const Adsr e{.attack = 0.01, .decay = 0.1, .sustain = 0.5, .release = 0.2};
  const double held = 0.5;
  EXPECT_DOUBLE_EQ(AdsrLevel(e, 0.0, held), 0.0);
  EXPECT_NEAR(AdsrLevel(e, 0.01, held), 1.0, 1e-9);
  EXPECT_NEAR(AdsrLevel(e, 0.11, held), 0.5, 1e-9);
  EXPECT_NEAR(AdsrLevel(e, 0.4, held), 0.5, 1e-9);
  EXPECT_NEAR(AdsrLevel(e, held + 0.1, held), 0.25, 1e-9);
  EXPECT_NEAR(AdsrLevel(e, held + 0.2, held), 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(AdsrLength(e, held), 0.7);
}

TEST(Envelopes, AdsrReleasedDuringAttackFallsFromWhereItWas) {
  const Adsr e{.attack = 0.1, .decay = 0.1, .sustain = 0.8, .release = 0.1};
  // The note is let go halfway up its attack. A release that fell from the sustain level or from
  // full level instead would jump at this moment.
  const double atRelease = AdsrLevel(e, 0.05, 0.05);
  EXPECT_GT(atRelease, 0.0);
  EXPECT_LT(atRelease, 1.0);
  EXPECT_LT(AdsrLevel(e, 0.07, 0.05), atRelease);
}

TEST(Envelopes, StrikeLengthIsWhereTheDecayReachesTheFloor) {
  const double attack = 0.002, tau = 0.1;
  EXPECT_DOUBLE_EQ(StrikeLevel(0.0, attack, tau), 0.0);
  EXPECT_NEAR(StrikeLevel(attack, attack, tau), 1.0, 1e-9);
  // Feeds the computed length back into the level, so the two functions must agree: at the end of
  // a strike with a 60 dB floor the level reads -60 dB.
  EXPECT_NEAR(GainToDb(StrikeLevel(StrikeLength(attack, tau, 60.0), attack, tau)), -60.0, 1e-6);
}

TEST(Envelopes, SwellIsSilentAtBothEndsAndFullAtItsPeak) {
  EXPECT_DOUBLE_EQ(SwellLevel(0.0, 1.0, 0.3), 0.0);
  EXPECT_DOUBLE_EQ(SwellLevel(1.0, 1.0, 0.3), 0.0);
  EXPECT_NEAR(SwellLevel(0.3, 1.0, 0.3), 1.0, 1e-9);
  EXPECT_LT(SwellLevel(0.1, 1.0, 0.3), SwellLevel(0.2, 1.0, 0.3));
  EXPECT_GT(SwellLevel(0.5, 1.0, 0.3), SwellLevel(0.8, 1.0, 0.3));
}

// --- Buffers ---------------------------------------------------------------------------------

TEST(Buffers, FadesStartAndEndAtExactlyZero) {
  // At 44100 samples per second a fade of 0.003 s covers about 132 frames, so frames 10 and 60 lie
  // inside the fade-in and frame 500 is touched by neither fade.
  Mono buffer(1000, 1.0f);
  FadeIn(buffer, 0.003);
  FadeOut(buffer, 0.003);
  EXPECT_EQ(buffer.front(), 0.0f);
  EXPECT_EQ(buffer.back(), 0.0f);
  EXPECT_EQ(buffer[500], 1.0f);
  EXPECT_LT(buffer[10], buffer[60]);
}

TEST(Buffers, FadeLongerThanTheBufferStillEndsAtZero) {
  Mono buffer(10, 1.0f);
  // One second is far longer than ten frames. The fade has to shrink to the buffer, so that it
  // still starts from full level and reaches zero on the last sample.
  FadeOut(buffer, 1.0);
  EXPECT_EQ(buffer.back(), 0.0f);
  EXPECT_FLOAT_EQ(buffer.front(), 1.0f);
}

TEST(Buffers, MixGrowsTheTargetAndAddsAtTheOffset) {
  Mono target = {1.0f, 1.0f};
  // Frame 1 becomes 1 + 0.5 * 1 = 1.5. Frame 2 did not exist, so it starts from zero and becomes
  // 0.5 * 2 = 1.
  MixAtFrame(target, Mono{1.0f, 2.0f}, 1, 0.5f);
  EXPECT_EQ(target, (Mono{1.0f, 1.5f, 1.0f}));
}

TEST(Buffers, PanningKeepsThePowerTheSameAcrossTheField) {
  for (float pan : {-1.0f, -0.5f, 0.0f, 0.3f, 1.0f}) {
    Stereo target;
    MixAtFrame(target, Mono{1.0f}, 0, 1.0f, pan);
    const double power = target.left[0] * target.left[0] + target.right[0] * target.right[0];
    // The constant is 2 and not 1 because a centred sound keeps unity gain in both channels: 1 +
    // 1.
    EXPECT_NEAR(power, 2.0, 1e-5) << "pan " << pan;
  }
  Stereo left;
  MixAtFrame(left, Mono{1.0f}, 0, 1.0f, -1.0f);
  EXPECT_NEAR(left.right[0], 0.0f, 1e-6);
}

// --- Noise -----------------------------------------------------------------------------------

TEST(Noise, TheSameSeedGivesTheSameSamplesAndAnotherSeedOthers) {
  NoiseSource a(42), b(42), c(43);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    // Each call advances its source, so the sample is kept in `x` and compared twice; calling
    // a.White() again would put the sources out of step.
    const float x = a.White();
    ASSERT_EQ(x, b.White());
    if (x != c.White()) ++differences;
  }
  EXPECT_GT(differences, 990);
}

TEST(Noise, WhiteNoiseIsUniformOverPlusMinusOne) {
  NoiseSource noise(7);
  // The extremes start at the opposite ends of the range, so the first samples replace them.
  double sum = 0.0, squares = 0.0, lowest = 1.0, highest = -1.0;
  constexpr int kCount = 200000;
  for (int i = 0; i < kCount; ++i) {
    const double x = noise.White();
    sum += x;
    squares += x * x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(sum / kCount, 0.0, 0.01);
  // The mean square of a uniform spread over -1 to 1 is 1/3.
  EXPECT_NEAR(squares / kCount, 1.0 / 3.0, 0.01);
  EXPECT_GE(lowest, -1.0);
  // The range is half open: -1 may occur, +1 may not. The two checks below make sure the noise
  // also comes close to both ends.
  EXPECT_LT(highest, 1.0);
  EXPECT_LT(lowest, -0.999);
  EXPECT_GT(highest, 0.999);
}

// --- Pitch -----------------------------------------------------------------------------------

struct NoteNameCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<int> note;
};

class NoteNames : public ::testing::TestWithParam<NoteNameCase> {};

TEST_P(NoteNames, ParseToNoteNumbers) {
  EXPECT_EQ(ParseNoteName(GetParam().text), GetParam().note);
}

// The number is 12 * (octave + 1) plus the semitone above C, so Bb3 is 48 + 10 = 58. The
// accidental is applied after the octave, which puts Cb4 at 59, below C4. Lower-case letters and
// two-digit octaves are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, NoteNames,
    ::testing::Values(NoteNameCase{"C4", 60}, NoteNameCase{"A4", 69}, NoteNameCase{"F#5", 78},
                      NoteNameCase{"Bb3", 58}, NoteNameCase{"B0", 23}, NoteNameCase{"Cb4", 59},
                      NoteNameCase{"H4", std::nullopt}, NoteNameCase{"C", std::nullopt},
                      NoteNameCase{"C#", std::nullopt}, NoteNameCase{"Cx4", std::nullopt},
                      NoteNameCase{"C10", std::nullopt}, NoteNameCase{"c4", std::nullopt}),
    [](const auto& testCase) {
      std::string name = testCase.param.text;
      for (char& ch : name) {
        // Test names may hold only letters, digits and underscores, so "F#5" becomes "Fs5".
        if (ch == '#') ch = 's';
      }
      return name;
    });

TEST(Pitch, NoteNumbersMapToConcertPitch) {
  EXPECT_DOUBLE_EQ(NoteToHz(69), 440.0);
  EXPECT_DOUBLE_EQ(NoteToHz(81), 880.0);
  // Nine semitones below A4: 440 * 2^(-9/12).
  EXPECT_NEAR(NoteToHz(60), 261.6256, 1e-3);
}

// --- Room ------------------------------------------------------------------------------------

// Seconds until the energy of the room's answer to a click has fallen by 30 dB.
double DecayTime(const RoomSettings& settings) {
  Stereo click;
  click.resize(1);
  click.left[0] = click.right[0] = 1.0f;
  const Stereo wet = RoomResponse(click, settings, 4.0);
  // Holds the energy left from each frame to the end, summed backwards. It never rises with time,
  // unlike the spiky response itself, so the first frame under the threshold is a clear answer.
  // The extra last element stays zero and lets the last frame read i + 1.
  std::vector<double> energyAfter(wet.frames() + 1, 0.0);
  for (size_t i = wet.frames(); i-- > 0;) {
    energyAfter[i] = energyAfter[i + 1] + wet.left[i] * wet.left[i];
  }
  for (size_t i = 0; i < wet.frames(); ++i) {
    // A factor of 1e-3 in energy is -30 dB.
    if (energyAfter[i] < energyAfter[0] * 1e-3) return SecondsOf(i);
  }
  // Reached when the response never falls that far, and also when it is silent, as zero is not
  // below zero.
  return SecondsOf(wet.frames());
}

TEST(Room, ABiggerRoomRingsLonger) {
  const double small = DecayTime({.size = 0.2, .damping = 0.4});
  const double large = DecayTime({.size = 0.9, .damping = 0.4});
  EXPECT_GT(small, 0.05);
  EXPECT_GT(large, 2.0 * small);
  EXPECT_LT(large, 4.0);  // and still dies away
}

TEST(Room, LeftAndRightAnswerDifferently) {
  Stereo click;
  click.resize(1);
  click.left[0] = click.right[0] = 1.0f;
  const Stereo wet = RoomResponse(click, {}, 1.0);
  double product = 0.0, left = 0.0, right = 0.0;
  for (size_t i = 0; i < wet.frames(); ++i) {
    product += wet.left[i] * wet.right[i];
    left += wet.left[i] * wet.left[i];
    right += wet.right[i] * wet.right[i];
  }
  EXPECT_GT(left, 0.0);
  // This is the correlation of the channels: 1 for identical ones, near 0 for unrelated ones. Both
  // inputs got the same click, so the difference comes from the room alone.
  EXPECT_LT(std::fabs(product) / std::sqrt(left * right), 0.5);  // mostly uncorrelated: wide
}

TEST(Echo, RepeatsTheSoundSofterEachTime) {
  // SecondsOf(10) makes the delay ten frames. Two repeats then end at frame 20, which gives 21
  // frames, and each is half as loud as the one before.
  const Mono out = WithEcho(Mono{1.0f}, SecondsOf(10), 0.5f, 2);
  ASSERT_EQ(out.size(), 21u);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[10], 0.5f);
  EXPECT_FLOAT_EQ(out[20], 0.25f);
}

// --- Spectrum --------------------------------------------------------------------------------

TEST(Spectrum, ASineShowsUpInItsOwnBin) {
  // A whole number of cycles fits the window, so nothing leaks into other bins. A real cosine
  // splits its power between bins 37 and 1024 - 37, which leaves n / 2 = 512 in each.
  const size_t n = 1024, bin = 37;
  std::vector<std::complex<double>> data(n);
  for (size_t i = 0; i < n; ++i) data[i] = std::cos(2.0 * std::numbers::pi * bin * i / n);
  Fft(data);
  EXPECT_NEAR(std::abs(data[bin]), n / 2.0, 1e-6);
  EXPECT_NEAR(std::abs(data[bin + 3]), 0.0, 1e-6);
  // 1000 is not a power of two, so the transform must refuse it.
  std::vector<std::complex<double>> odd(1000);
  EXPECT_THROW(Fft(odd), std::invalid_argument);
}

TEST(Spectrum, CentroidAndFlatnessTellToneFromNoise) {
  NoiseSource noise(3);
  Mono white(kSampleRate);
  for (float& s : white) s = noise.White();
  const std::vector<double> tone = AveragePowerSpectrum(SineOf(1000, 1.0));
  const std::vector<double> hiss = AveragePowerSpectrum(white);
  EXPECT_NEAR(SpectralCentroidHz(tone), 1000.0, 30.0);
  // Flatness is near 0 when the power sits in a few bins and rises towards 1 when it is spread
  // evenly.
  EXPECT_LT(SpectralFlatness(tone, 200, 12000), 0.01);
  EXPECT_GT(SpectralFlatness(hiss, 200, 12000), 0.5);
}

TEST(Loudness, FullScaleSineReadsNearMinusThreeLufsPerChannel) {
  // A 1 kHz sine at full scale in one channel is -3.01 LUFS by definition of the scale; the
  // ear weighting adds a few tenths of a dB at 1 kHz.
  const double mono = IntegratedLoudness(SineOf(1000, 2.0));
  EXPECT_NEAR(mono, -3.0, 0.8);
  const Mono quieter = [] {
    Mono s = SineOf(1000, 2.0);
    Scale(s, 0.1f);
    return s;
  }();
  // A factor of 0.1 is exactly -20 dB, so the tolerance can be much tighter than for the absolute
  // reading above.
  EXPECT_NEAR(IntegratedLoudness(quieter), mono - 20.0, 0.05);
}

TEST(Loudness, LongSilenceDoesNotLowerTheReading) {
  const Mono burst = SineOf(1000, 2.0);
  Mono gappy = burst;
  gappy.insert(gappy.end(), FramesFor(20.0), 0.0f);
  // A plain average would fall by 10 dB; only the few blocks that straddle the end of the burst
  // may pull the gated reading down a little.
  EXPECT_NEAR(GainToDb(RmsOf(gappy) / RmsOf(burst)), -10.4, 0.1);
  EXPECT_NEAR(IntegratedLoudness(gappy), IntegratedLoudness(burst), 0.5);
}

}  // namespace
}  // namespace synth
