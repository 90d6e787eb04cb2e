#pragma once
// The sound cues of the game.
// Values are stored or used as indexes, so every member has its number
// written out and the numbers must never change.

#include <cstdint>

namespace game::Configs {

// Sound cue; the index into the sound manager's clip table, which is ordered
// by these values.
enum class SOUND_INDEX : int32_t {
  BUTTON = 0,
  FLIP = 1,
  HAND_MOVE = 2,
  ITEM_PICK_UP = 3,
  COIN = 4,
  SHAKE = 5,
  STAR = 6,
  DIP_BRUSH = 7,
  BRUSHING = 8,
  SPARKLE = 9,
  CAMERA = 10,
  SPIN = 11,
  ENTER_BATTLE = 12,
  SCORE_REVEAL = 13,
  SCORE_NORMAL = 14,
  SCORE_MEDIUM = 15,
  SCORE_HIGH = 16,
  STORY_UNLOCKED = 17,
  CONFETTI = 18,
  SCORE_PARTICLE = 19,
  LIPSTICK_OPEN = 20,
  LIPSTICK_CLOSE = 21,
  PAPER_TEAR = 22,
  ITEM_INSPECT = 23,
  PHOTO_PASTED = 24,
  SPIN_COMPLETED = 25,
  HAND_JIGGLE = 26,
  REWARD_APPEAR = 27,
};
// Number of clips the sound manager's table must hold.
inline constexpr int SOUND_INDEX_COUNT = 28;

// The clip table is filled in cue order, so the last cue must be the last
// clip: REWARD_APPEAR (27) is the 28th.
static_assert(static_cast<int>(SOUND_INDEX::REWARD_APPEAR) + 1 == SOUND_INDEX_COUNT);
static_assert(SOUND_INDEX_COUNT == 28);

}  // namespace game::Configs
