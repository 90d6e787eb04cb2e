/*
 * Ties each piece's index and name to its composing function in a constant table, handed out as a
 * span that stays valid.
 */
#include "tools/synth/music/Songs.h"

#include <array>

namespace synth {
namespace {

constexpr std::array<MusicPiece, 3> kPieces = {{
    {0, "story", StorySong},
    {1, "battle_setup", BattleSetupSong},
    {2, "battle", BattleSong},
}};

}  // namespace

std::span<const MusicPiece> MusicPieces() {
  return kPieces;
}

}  // namespace synth
