#pragma once
// A small room: parallel damped feedback delays (each a comb of echoes whose highs fade faster,
// like soft walls) followed by two all-pass diffusers that smear the echoes into a wash. The
// right channel uses slightly longer delays than the left, which is what makes the room wide.
// A plain feedback echo sits beside it for the "sparkle" repeats some cues use.

#include <array>
#include <cstddef>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct RoomSettings {
  double size = 0.6;     // 0 small and dry .. 1 long tail
  double damping = 0.4;  // 0 bright walls .. 1 dull walls
};

class Reverb {
 public:
  explicit Reverb(const RoomSettings& settings);

  // Feeds one stereo frame in and returns the room's answer (wet signal only).
  void Process(float inLeft, float inRight, float& wetLeft, float& wetRight);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float filtered = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  static constexpr size_t kCombs = 6;
  static constexpr size_t kAllPasses = 2;
  struct Channel {
    std::array<Comb, kCombs> combs;
    std::array<AllPass, kAllPasses> allPasses;
  };

  float ProcessChannel(Channel& channel, float in);

  float feedback_;
  float damping_;
  Channel left_;
  Channel right_;
};

// The wet answer of a room to `send`, `tailSeconds` longer than the input.
Stereo RoomResponse(const Stereo& send, const RoomSettings& settings, double tailSeconds);

// A mono sound with `wet` of a room added behind it (the result is longer by the tail).
Mono WithRoom(const Mono& dry, float wet, const RoomSettings& settings, double tailSeconds);

// A mono sound followed by `repeats` echoes, each `delaySeconds` later and `feedback` softer.
Mono WithEcho(const Mono& dry, double delaySeconds, float feedback, int repeats);

}  // namespace synth
