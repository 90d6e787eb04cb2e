#pragma once
// What the hand asks of the parts of the game around it that it does not own:
// whether a popup covers the game, the sound cues it plays and which doll is
// being dressed. The level controller and the battle fill these in when they
// build their scene; every one may stay empty (no popup, no sound, no doll).

#include <functional>

#include "game/core/SoundIndex.h"

namespace game {

class ModelController;

struct HandLinks {
  // True while a popup is open: presses and releases are then ignored.
  std::function<bool()> isPopupShown;
  std::function<void(Configs::SOUND_INDEX)> playSound;
  // The doll the hand dresses now: in a story the story's doll once the story
  // is done, else the current doll; in a battle the battle's doll.
  std::function<ModelController*()> currentModel;
};

}  // namespace game
