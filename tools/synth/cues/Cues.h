#pragma once
// The game's sound effects, one recipe each, in the order the game plays them by index. A recipe
// returns the raw sound; levels, edges and length are evened out afterwards (Mastering.h).

#include <span>
#include <string_view>

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth {

struct CueRecipe {
  int index;
  std::string_view name;  // the game's own name for the cue
  Mono (*render)();
};

// Every cue, indices 0, 1, 2, ... in order.
std::span<const CueRecipe> EffectCues();

// The star chime at rising pitches (variants 1 .. kStarVariants), for stars earned one after
// another.
inline constexpr int kStarVariants = 3;
Mono RenderStarVariant(int variant);

}  // namespace synth
