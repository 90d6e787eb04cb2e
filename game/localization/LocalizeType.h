#pragma once
// The groups of localized dialog texts.

#include <cstdint>

namespace game::Configs {

// Group of localized dialog texts; a dialog line is addressed by
// (group, id).
enum class LOCALIZE_TYPE : int32_t {
  SELECT = 0,  // doll-selection dialogs
  SCRIPTED_EVENT = 1,
  STORY = 2,
  EMOTE = 3,
  BATTLE = 4,
  STARTSTORY = 5,
};

}  // namespace game::Configs
