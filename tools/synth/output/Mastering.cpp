/*
 * Prepares rendered sound for output. A cue is trimmed, capped in length, faded and only then
 * scaled, since a fade can lower the peak the scaling relies on. Music gets a single gain for both
 * channels, which keeps its stereo balance.
 */
#include "tools/synth/output/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/synth/output/Analysis.h"

namespace synth {

Mono MasterCue(Mono raw) {
  const double peak = PeakOf(raw);
  if (!(peak > 0.0)) throw std::invalid_argument("silent cue");
  const double floor = peak * DbToGain(kCueTrimDb);
  const auto loud = [floor](float s) { return std::fabs(s) > floor; };
  const auto first = static_cast<size_t>(std::find_if(raw.begin(), raw.end(), loud) - raw.begin());
  // One past the last loud sample, found by searching backwards.
  const auto last =
      raw.size() - static_cast<size_t>(std::find_if(raw.rbegin(), raw.rend(), loud) - raw.rbegin());
  // Keep a millisecond before the onset, so trimming never cuts into an attack.
  const size_t begin = first > FramesFor(0.001) ? first - FramesFor(0.001) : 0;
  // Leaves the length of the fade-out after the last loud sample, where the recording is long
  // enough, so the fade falls on the quiet tail.
  const size_t end = std::min(raw.size(), last + FramesFor(kCueFadeOutSeconds));
  Mono cue(raw.begin() + static_cast<std::ptrdiff_t>(begin),
           raw.begin() + static_cast<std::ptrdiff_t>(end));

  if (cue.size() > FramesFor(kCueMaxSeconds)) {
    cue.resize(FramesFor(kCueMaxSeconds));
    // The cut may land in a sound still ringing, so it gets a longer fade than the usual edge.
    FadeOut(cue, 0.25);
  }
  FadeIn(cue, kCueFadeInSeconds);
  FadeOut(cue, kCueFadeOutSeconds);
  Scale(cue, static_cast<float>(DbToGain(kCuePeakDbfs) / PeakOf(cue)));
  return cue;
}

Stereo MasterMusic(Stereo loop) {
  const double loudness = IntegratedLoudness(loop);
  const double peak = std::max(PeakOf(loop.left), PeakOf(loop.right));
  if (!(peak > 0.0)) throw std::invalid_argument("silent music");
  // With loudness -20 and peak 0.5, the target asks for 1.58 and the ceiling allows 1.68, so 1.58
  // is used; at peak 0.8 the ceiling allows only 1.05 and wins.
  const double gain =
      std::min(DbToGain(kMusicLoudnessLufs - loudness), DbToGain(kMusicPeakCeilingDbfs) / peak);
  Scale(loop.left, static_cast<float>(gain));
  Scale(loop.right, static_cast<float>(gain));
  return loop;
}

}  // namespace synth
