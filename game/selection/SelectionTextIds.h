#pragma once
// The selection screen's texts: the pick-me lines of the interface-text
// table, the dialog lines after the tear (BoxChatLocalizeData/Sellect/...)
// and the two captions, each a text of its own.

#include <array>
#include <string_view>

namespace game::SelectionTextIds {

// One pick-me line per doll sheet, in sheet order (interface-text table).
inline constexpr std::array<int, 3> PICK_ME = {35, 36, 37};

// The dialog lines after the tear, in the order they are said.
inline constexpr std::array<int, 2> DIALOG_LINES = {1, 2};

// The captions (StaticTextSO).
inline constexpr std::string_view TAP_HINT = "Localization/StaticText/SelectionTapHint";
inline constexpr std::string_view SWIPE_HINT = "Localization/StaticText/SelectionSwipeHint";

}  // namespace game::SelectionTextIds
