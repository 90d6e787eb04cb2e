#pragma once
// The fashion book's texts: the lesson captions of the interface-text table
// and the set names, each a text of its own named after its set.

#include <string>
#include <string_view>

namespace game::BookTextIds {

// The lesson captions and the return hint (interface-text table).
inline constexpr int HOLD_TO_CHOOSE = 38;
inline constexpr int DRAG_TO_PLACE = 39;
inline constexpr int SWIPE_TO_TURN = 40;
inline constexpr int PUT_IT_BACK = 41;

// The name of a set in every language (StaticTextSO), by the set's id:
// Localization/SetNames/picnic.
inline std::string SetNamePath(std::string_view setId) {
  return "Localization/SetNames/" + std::string(setId);
}

}  // namespace game::BookTextIds
