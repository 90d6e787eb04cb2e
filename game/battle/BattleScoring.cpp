/*
 * Stateless arithmetic for the judges' marks, the winner and the sound of a mark; the caller
 * supplies the random source.
 */
#include "game/battle/BattleScoring.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

// A base of 9 with draws 0, 1 and 2 gives 9, 10 and 10.
int BattleScoring::PlayerMark(int baseScore, engine::Random& random) {
  return std::min(baseScore + random.Range(0, 3), PLAYER_MAX_MARK);
}

// A base of 8 with draws -2 to 1 gives 6, 7, 8 and 9.
int BattleScoring::BotMark(int baseScore, engine::Random& random) {
  return std::max(std::min(baseScore + random.Range(-2, 2), BOT_MAX_MARK), BOT_MIN_MARK);
}

BattleScoring::Marks BattleScoring::PlayerMarks(int baseScore, engine::Random& random) {
  Marks marks{};
  for (int& mark : marks) mark = PlayerMark(baseScore, random);
  return marks;
}

BattleScoring::Marks BattleScoring::BotMarks(int baseScore, engine::Random& random) {
  Marks marks{};
  for (int& mark : marks) mark = BotMark(baseScore, random);
  return marks;
}

int BattleScoring::Rank(int playerTotal, int botTotal) {
  if (playerTotal < botTotal) return LOSS;
  if (playerTotal > botTotal) return WIN;
  return DRAW;
}

// The highest band is tested first. Bot marks stop at 9, so they never reach SCORE_HIGH.
Configs::SOUND_INDEX BattleScoring::MarkSound(int mark) {
  if (mark >= 10) return Configs::SOUND_INDEX::SCORE_HIGH;
  if (mark >= 8) return Configs::SOUND_INDEX::SCORE_MEDIUM;
  return Configs::SOUND_INDEX::SCORE_NORMAL;
}

}  // namespace game
