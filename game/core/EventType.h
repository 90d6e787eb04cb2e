#pragma once
// The global events the application manager broadcasts.

#include <cstdint>

namespace game::Configs {

// Kind of global event broadcast by the application manager.
enum class EVENT_TYPE : int32_t {
  WIN = 0,
  RESET = 1,
  COIN_CHANGED = 2,
  AUDIO_CHANGED = 3,
  REMOTE_FETCHED = 4,
};

}  // namespace game::Configs
