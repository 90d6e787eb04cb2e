#pragma once
// The interface texts the views name in code, by their id in the
// interface-text table (Localization/LocalizeData).

namespace game::PopupTexts {

// "Still no connection. Please try again in a moment."
inline constexpr int STILL_OFFLINE = 42;
// "No ad is available right now. Please try again later."
inline constexpr int NO_AD = 22;

}  // namespace game::PopupTexts
