#pragma once
// The game's three music loops, in the order the game plays them by index.

#include <span>
#include <string_view>

#include "tools/synth/music/Song.h"

namespace synth {

struct MusicPiece {
  int index;
  std::string_view name;  // also the file name after the index: "0_story.wav"
  Song (*compose)();
};

std::span<const MusicPiece> MusicPieces();

// Home and story screens: gentle and happy, ukulele and marimba over a soft pad.
Song StorySong();
// Choosing the outfit for a battle: bouncy and curious, plucked and swung.
Song BattleSetupSong();
// The battle itself: an upbeat runway groove.
Song BattleSong();

}  // namespace synth
