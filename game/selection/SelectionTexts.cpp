/*
 * Supplies the selection screen's fixed English wording as a fresh vector per call; a dialog line
 * and its voice clip share an index.
 */
#include "game/selection/SelectionTexts.h"

namespace game {

std::vector<std::string> SelectionTexts::PickMeLines() {
  return {"Pick me!", "Choose me!", "Me, please!"};
}

std::vector<std::string> SelectionTexts::DialogLines() {
  return {"Yay, I'm free! Thank you!", "Now let's find me something pretty to wear!"};
}

std::vector<std::string> SelectionTexts::DialogVoiceClips() {
  return {"select_free", "select_dress"};
}

}  // namespace game
