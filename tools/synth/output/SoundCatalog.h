#pragma once
// Every sound file the game gets, where it goes, and how to make it.
//
//   sfx/00_button.wav .. sfx/27_reward_appear.wav   effects by cue index (mono)
//   sfx/star_1.wav ..                              star chime variants (mono)
//   music/0_story.wav, 1_battle_setup.wav, 2_battle.wav   seamless loops (stereo)

#include <string>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

enum class SoundGroup { kEffect, kStarVariant, kMusic };

struct SoundAsset {
  SoundGroup group = SoundGroup::kEffect;
  int index = 0;     // cue index, star variant (from 1) or music index
  std::string name;  // cue name ("BUTTON"), "star_1", or the music name ("story")
  std::string file;  // path inside the output folder, with '/' separators
};

std::vector<SoundAsset> SoundCatalog();

struct RenderedSound {
  int channels = 1;
  Mono samples;  // interleaved when stereo, mastered and ready to write

  size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

RenderedSound RenderAsset(const SoundAsset& asset);

}  // namespace synth
