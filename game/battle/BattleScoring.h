#pragma once
// How the judges mark a battle. Each doll gets three marks from her outfit's
// base score B (OutfitScore: 5, plus one for a top, a bottom and shoes; a
// dress counts as top and bottom):
//
//   player   min(B + a draw in [0, 3), 10)              B .. min(B + 2, 10)
//   bot      max(min(B + a draw in [-2, 2), 9), 6)      6 .. 9
//
// Each side's first two marks are shown on its flip boards and added to its
// total; the third is made and logged only. The higher total wins.

#include <array>

#include "game/core/SoundIndex.h"

namespace engine {
class Random;
}

namespace game {

struct BattleScoring {
  static constexpr int MARK_COUNT = 3;
  // Marks shown (and counted) per side: one per flip board of the side.
  static constexpr int SHOWN_MARKS = 2;
  static constexpr int PLAYER_MAX_MARK = 10;
  static constexpr int BOT_MIN_MARK = 6;
  static constexpr int BOT_MAX_MARK = 9;

  using Marks = std::array<int, MARK_COUNT>;

  static int PlayerMark(int baseScore, engine::Random& random);
  static int BotMark(int baseScore, engine::Random& random);
  static Marks PlayerMarks(int baseScore, engine::Random& random);
  static Marks BotMarks(int baseScore, engine::Random& random);

  // 0 a draw, 1 the player won, 2 the player lost (the result banner's
  // order).
  static constexpr int DRAW = 0;
  static constexpr int WIN = 1;
  static constexpr int LOSS = 2;
  static int Rank(int playerTotal, int botTotal);

  // The cue that follows a revealed mark: 10 and above high, 8 or 9
  // medium, 7 and below normal.
  static Configs::SOUND_INDEX MarkSound(int mark);
};

}  // namespace game
