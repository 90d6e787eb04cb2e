#pragma once
// What the interface's panels deal in: how a panel slides in and which
// setting a settings button toggles.

#include <cstdint>

namespace game::Configs {

// Direction of a panel slide.
enum class SLIDE_DIRECTION : int32_t {
  LEFT_TO_RIGHT = 0,
  RIGHT_TO_LEFT = 1,
  DOWN_TO_UP = 2,
  UP_TO_DOWN = 3,
};

// Which setting a settings-panel button toggles.
enum class SETTING_BUTTON : int32_t {
  MUSIC = 0,
  SOUND = 1,
  VIBRATE = 2,
  LANGUAGE = 3,
};

}  // namespace game::Configs
