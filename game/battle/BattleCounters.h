#pragma once
// The battle's stored counters and the analytics events they guard:
// battles started ("BattleCount", "Setup_battle_{0}" for the first five),
// battles in a row ("BattleConsecutive", "Favor_battle" once on the third),
// theme choices ("Battle_Ads": from the third on each choice asks for an
// interstitial) and the dialog sets of the judging ("CurrentDialogSet",
// 1..10, each line uses one whether or not its asset exists).

#include <string>

namespace game::battle_counters {

// Battles counted with an analytics event at their set-up and finish.
inline constexpr int LOGGED_BATTLES = 5;
// From this theme choice on, each choice asks for an interstitial.
inline constexpr int FIRST_ADVERTISED_CHOICE = 3;
// More battles in a row than this log "Favor_battle" (once per install).
inline constexpr int FAVOR_AFTER = 2;
// What "LastScene" holds after a battle was started.
inline constexpr int LAST_SCENE_BATTLE = 2;

// A battle starts after a battle (one more in a row) or after a story (the
// first in a row; the story streak starts over too); "LastScene" becomes 2.
void CheckBattleConsecutive();
// Counts the battle started; logs "Setup_battle_{count}" up to the fifth.
// Returns the new count.
int CountBattleStart();
// Counts a theme choice; true when this choice asks for an interstitial.
bool CountThemeChoice();
// The dialog set for the next line, then the counter moves on (11 wraps
// to 1).
int TakeDialogSet();
// "Finish_battle_{count}_{theme}", or empty past the fifth battle.
std::string FinishEvent(int battleCount, const std::string& themeName);

}  // namespace game::battle_counters
