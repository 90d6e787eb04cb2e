#pragma once
// What the kit and its tools make heard and counted: sound cues through the
// sound manager, and once-only analytics events (the once-only key of the
// same text guards each, so it is logged the first time ever).

#include <functional>
#include <string_view>

#include "game/core/SoundIndex.h"

namespace game {

struct MakeupCues {
  std::function<void(Configs::SOUND_INDEX)> playSound;
  std::function<void(std::string_view key)> trackOnce;

  void Play(Configs::SOUND_INDEX sound) const {
    if (playSound) playSound(sound);
  }
  void TrackOnce(std::string_view key) const {
    if (trackOnce) trackOnce(key);
  }
};

}  // namespace game
