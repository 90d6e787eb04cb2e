#pragma once
// The interface texts the heads-up display shows, by their id in the
// interface-text table (content/Localization/LocalizeData.json). Labels in
// the display's template carry the same ids on their text components.

namespace game::HudTexts {

inline constexpr int NEXT_STORY = 20;
inline constexpr int BATTLE = 21;
inline constexpr int DOLL_HOUSE = 23;
inline constexpr int SKIP = 24;
inline constexpr int BACK = 25;
inline constexpr int NOT_ENOUGH_COINS = 27;

}  // namespace game::HudTexts
