#include "tools/synth/instruments/PluckedString.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/dsp/Filter.h"
#include "tools/synth/dsp/Noise.h"

namespace synth {

StringTone Ukulele() {
  return {1.6, 0.55, 0.2, 0.09};
}
StringTone PizzicatoBass() {
  return {0.9, 0.35, 0.25, 0.06};
}

Mono PluckString(const StringTone& tone, double hz, double heldSeconds, float velocity,
                 uint64_t seed) {
  const double period = static_cast<double>(kSampleRate) / hz;
  // The two-point average in the loop delays by half a sample; the read delay makes up the rest.
  const double readDelay = period - 0.5;
  const double ringGain = std::pow(10.0, -3.0 / (hz * tone.ringSeconds));
  const double muteGain = std::pow(10.0, -3.0 / (hz * tone.muteSeconds));
  const double length = std::min(heldSeconds + 6.0 * tone.muteSeconds, tone.ringSeconds + 0.05);
  Mono out(FramesFor(length) + 1, 0.0f);

  // Excitation: one period of noise, darkened for a soft pick, with a notch pattern from the
  // pluck position (a pluck near the bridge cancels the modes that have a node there).
  NoiseSource noise(seed);
  OnePole pick;
  pick.SetCutoff(500.0 + 9000.0 * tone.brightness);
  const auto burstFrames = static_cast<size_t>(std::ceil(period));
  Mono burst(burstFrames, 0.0f);
  for (float& s : burst) s = pick.Lowpass(noise.White());
  const auto positionDelay = static_cast<size_t>(period * tone.pluckPosition);
  for (size_t i = burst.size(); i-- > positionDelay;) burst[i] -= burst[i - positionDelay];

  const size_t releaseFrame = FramesFor(heldSeconds);
  double previous = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double delayed = 0.0;
    const double readAt = static_cast<double>(i) - readDelay;
    if (readAt >= 0.0) {
      const auto index = static_cast<size_t>(readAt);
      const double fraction = readAt - static_cast<double>(index);
      const double next = index + 1 < i ? out[index + 1] : 0.0;
      delayed = out[index] * (1.0 - fraction) + next * fraction;
    }
    const double loopGain = i < releaseFrame ? ringGain : muteGain;
    const double averaged = 0.5 * (delayed + previous);
    previous = delayed;
    const double excitation = i < burst.size() ? burst[i] : 0.0;
    out[i] = static_cast<float>(excitation + loopGain * averaged);
  }
  FadeIn(out, 0.0015);
  FadeOut(out, 0.01);
  Scale(out, velocity);
  return out;
}

}  // namespace synth
