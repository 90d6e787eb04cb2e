/*
 * Mixes, scales and fades sample buffers in place, with times in seconds turned into frame
 * positions by one rounding rule. The mixers grow the target with silence until the shifted source
 * fits and then add, so layers can go in at any order and length. Nothing here limits the level,
 * so a sum may pass ±1 and stays that way until a caller scales it.
 */
#include "tools/synth/dsp/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

size_t FramesFor(double seconds) {
  // A negative time counts as zero, so a sound placed before the start lands on frame 0 instead of
  // wrapping to a huge unsigned index.
  return seconds <= 0.0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double SecondsOf(size_t frames) {
  return static_cast<double>(frames) / kSampleRate;
}

void MixAtFrame(Mono& target, const Mono& source, size_t at, float gain) {
  // `source` must be a different buffer from `target`: growing one would lengthen the other during
  // the mix.
  if (target.size() < at + source.size()) target.resize(at + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

void MixAt(Mono& target, const Mono& source, double atSeconds, float gain) {
  MixAtFrame(target, source, FramesFor(atSeconds), gain);
}

void MixAtFrame(Stereo& target, const Mono& source, size_t at, float gain, float pan) {
  if (target.frames() < at + source.size()) target.resize(at + source.size());
  // Pan -1..1 becomes an angle of 0..90 degrees. The factor sqrt(2) makes the centre neutral: both
  // sides get `gain` unchanged, while a hard left pan gives about 1.41 and 0.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
  const auto leftGain = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
  const auto rightGain = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
  for (size_t i = 0; i < source.size(); ++i) {
    target.left[at + i] += source[i] * leftGain;
    target.right[at + i] += source[i] * rightGain;
  }
}

void Scale(Mono& buffer, float gain) {
  for (float& s : buffer) s *= gain;
}

namespace {

float RampGain(size_t i, size_t length) {
  return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                                 static_cast<double>(length)));
}

}  // namespace

void FadeIn(Mono& buffer, double seconds) {
  // A buffer shorter than the fade gets a ramp squeezed to its own length.
  const size_t length = std::min(FramesFor(seconds), buffer.size());
  for (size_t i = 0; i < length; ++i) buffer[i] *= RampGain(i, length);
}

void FadeOut(Mono& buffer, double seconds) {
  const size_t length = std::min(FramesFor(seconds), buffer.size());
  const size_t start = buffer.size() - length;
  // The last sample gets gain 0 exactly: the ramp runs from length down to 0 inclusive.
  for (size_t i = 0; i < length; ++i) {
    const size_t remaining = length - 1 - i;
    // A one-sample fade would divide by zero, so it is silenced directly. With three samples the
    // gains are 1, 0.5 and 0.
    buffer[start + i] *= length > 1 ? RampGain(remaining, length - 1) : 0.0f;
  }
}

}  // namespace synth
