#pragma once
// The last step before a sound is written: every cue trimmed, given clean edges and brought to
// the same peak level; every music loop brought to the same loudness with room to spare below
// full scale.

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

inline constexpr double kCuePeakDbfs = -3.0;
inline constexpr double kCueMaxSeconds = 2.4;
inline constexpr double kCueFadeInSeconds = 0.003;
inline constexpr double kCueFadeOutSeconds = 0.015;
// What is quieter than this, relative to the cue's peak, at either end is cut off.
inline constexpr double kCueTrimDb = -50.0;

inline constexpr double kMusicLoudnessLufs = -16.0;
// Leaves headroom under the -1 dBFS limit for the rounding to 16 bits and for resampling.
inline constexpr double kMusicPeakCeilingDbfs = -1.5;

// Throws std::invalid_argument for a silent cue.
Mono MasterCue(Mono raw);

// Gain only, so a seamless loop stays seamless. The peak ceiling wins over the loudness target.
Stereo MasterMusic(Stereo loop);

}  // namespace synth
