#pragma once
// What the heads-up display's daily-reward button opens: the calendar
// popup, unless the lost-connection view or another popup is up (then the
// request is dropped, not queued). The coin counter shows, the settings
// button and the popup advertisement go while the calendar is open.

#include <string_view>

namespace game {

class DailyRewardView;
class UIManager;

namespace daily {

inline constexpr std::string_view VIEW_PATH = "Views/DailyRewardView";

void ShowDailyRewardView();
// The calendar once it has been made; null before.
DailyRewardView* FindDailyRewardView(UIManager& ui);

}  // namespace daily
}  // namespace game
