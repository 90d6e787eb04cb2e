#pragma once
// The sample buffers every sound is built in: 32-bit float, full scale is ±1, one fixed rate.
// Sounds are short, so whole buffers are simpler than streaming and cost nothing noticeable.

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;

  size_t frames() const { return left.size(); }
  void resize(size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

// Frames in `seconds`, rounded to the nearest frame.
size_t FramesFor(double seconds);
double SecondsOf(size_t frames);

// Adds `source * gain` into `target` from frame `at` on, growing `target` when needed.
void MixAtFrame(Mono& target, const Mono& source, size_t at, float gain = 1.0f);
void MixAt(Mono& target, const Mono& source, double atSeconds, float gain = 1.0f);

// Adds a mono source into both channels with an equal-power pan (-1 left, 0 centre, +1 right).
void MixAtFrame(Stereo& target, const Mono& source, size_t at, float gain, float pan);

void Scale(Mono& buffer, float gain);

// Raised-cosine ramps over the first / last `seconds`, so an edge never steps.
void FadeIn(Mono& buffer, double seconds);
void FadeOut(Mono& buffer, double seconds);

}  // namespace synth
