#pragma once
// The captions and the lines of the doll-selection screen.

#include <string>
#include <vector>

namespace game {

struct SelectionTexts {
  static constexpr const char* TAP_HINT = "Tap a doll to choose her";
  static constexpr const char* SWIPE_HINT = "Swipe up to set her free";
  // One pick-me line per doll, and the dialog after the tear.
  static std::vector<std::string> PickMeLines();
  static std::vector<std::string> DialogLines();
  // The voice clip of each dialog line, in the same order (see VoiceLines.h).
  static std::vector<std::string> DialogVoiceClips();
};

}  // namespace game
