/*
 * Adds a room or plain echoes to finished buffers. Each channel feeds its input to parallel combs,
 * sums their outputs and passes the sum through the all-passes in series. RoomResponse runs a new
 * Reverb over a whole buffer and returns only the wet part, which WithRoom folds to mono behind
 * the dry sound. The delay lines persist between Process calls, so frames must arrive in time
 * order.
 */
#include "tools/synth/dsp/Reverb.h"

#include <algorithm>

namespace synth {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes never line up into a
// pitched ring: combs between 27 and 40 ms, diffusers about 13 and 5 ms.
constexpr std::array<size_t, 6> kCombLengths = {1201, 1301, 1423, 1511, 1619, 1733};
constexpr std::array<size_t, 2> kAllPassLengths = {563, 229};
// The right combs are 29 samples longer and the right all-passes 14, by integer division, so equal
// input still gives different sides.
constexpr size_t kRightSpread = 29;
constexpr float kAllPassGain = 0.5f;
// The combs are summed, so the input goes in quietly; this keeps the wet level near the dry one.
constexpr float kInputGain = 0.03f;

}  // namespace

Reverb::Reverb(const RoomSettings& settings)
    : feedback_(static_cast<float>(0.70 + 0.26 * std::clamp(settings.size, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(settings.damping, 0.0, 0.95))) {
  for (size_t i = 0; i < kCombs; ++i) {
    left_.combs[i].line.assign(kCombLengths[i], 0.0f);
    right_.combs[i].line.assign(kCombLengths[i] + kRightSpread, 0.0f);
  }
  for (size_t i = 0; i < kAllPasses; ++i) {
    left_.allPasses[i].line.assign(kAllPassLengths[i], 0.0f);
    right_.allPasses[i].line.assign(kAllPassLengths[i] + kRightSpread / 2, 0.0f);
  }
}

float Reverb::ProcessChannel(Channel& channel, float in) {
  float sum = 0.0f;
  for (Comb& comb : channel.combs) {
    const float delayed = comb.line[comb.at];
    // The smoothing sits inside the loop, so highs lose a little more on each trip round. Its
    // weights add up to 1, so damping does not raise the loop gain.
    comb.filtered = delayed * (1.0f - damping_) + comb.filtered * damping_;
    // The slot is read before it is overwritten, so the delay equals the full line length.
    comb.line[comb.at] = in * kInputGain + comb.filtered * feedback_;
    comb.at = (comb.at + 1) % comb.line.size();
    sum += delayed;
  }
  for (AllPass& pass : channel.allPasses) {
    const float delayed = pass.line[pass.at];
    const float v = sum + kAllPassGain * delayed;
    pass.line[pass.at] = v;
    pass.at = (pass.at + 1) % pass.line.size();
    // The same gain is used with opposite signs in the two steps. That is what spreads echoes in
    // time while leaving the steady level of each frequency unchanged.
    sum = delayed - kAllPassGain * v;
  }
  return sum;
}

void Reverb::Process(float inLeft, float inRight, float& wetLeft, float& wetRight) {
  wetLeft = ProcessChannel(left_, inLeft);
  wetRight = ProcessChannel(right_, inRight);
}

Stereo RoomResponse(const Stereo& send, const RoomSettings& settings, double tailSeconds) {
  Reverb room(settings);
  Stereo wet;
  wet.resize(send.frames() + FramesFor(tailSeconds));
  for (size_t i = 0; i < wet.frames(); ++i) {
    // After the input ends, silence is fed in so that the lines can ring out into the tail.
    const bool inside = i < send.frames();
    room.Process(inside ? send.left[i] : 0.0f, inside ? send.right[i] : 0.0f, wet.left[i],
                 wet.right[i]);
  }
  return wet;
}

Mono WithRoom(const Mono& dry, float wet, const RoomSettings& settings, double tailSeconds) {
  const Stereo response = RoomResponse(Stereo{dry, dry}, settings, tailSeconds);
  Mono out = dry;
  out.resize(response.frames(), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    // The two sides are averaged, so `wet` means the same as it would for a single channel.
    out[i] += wet * 0.5f * (response.left[i] + response.right[i]);
  }
  return out;
}

Mono WithEcho(const Mono& dry, double delaySeconds, float feedback, int repeats) {
  Mono out = dry;
  float gain = 1.0f;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    // Each repeat mixes the untouched `dry`, not `out`, so echoes are not echoed again. With
    // feedback 0.3 the gains are 0.3 and then 0.09.
    MixAt(out, dry, delaySeconds * r, gain);
  }
  return out;
}

}  // namespace synth
