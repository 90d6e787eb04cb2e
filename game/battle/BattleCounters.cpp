/*
 * Steps the counters kept in UserData and derives events from them. Each call to the other
 * functions counts again, so call them once per occasion; FinishEvent changes nothing and leaves
 * the logging to its caller.
 */
#include "game/battle/BattleCounters.h"

#include <fmt/format.h>

#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/services/SDKManager.h"

namespace game::battle_counters {

void CheckBattleConsecutive() {
  if (UserData::LastScene() == LAST_SCENE_BATTLE) {
    UserData::SetBattleConsecutive(UserData::BattleConsecutive() + 1);
  } else {
    UserData::SetBattleConsecutive(1);
    UserData::SetStoryConsecutive(1);
  }
  if (UserData::BattleConsecutive() > FAVOR_AFTER &&
      !UserData::CheckUniqueKey(Configs::KEY_FAVOR_BATTLE)) {
    SDKManager::AddTrackingEvent(Configs::KEY_FAVOR_BATTLE);
    UserData::SetUniqueKey(Configs::KEY_FAVOR_BATTLE);
  }
  // Written only after the comparison above; set any earlier, it would make each battle look like
  // one in a row.
  UserData::SetLastScene(LAST_SCENE_BATTLE);
}

int CountBattleStart() {
  const int count = UserData::BattleCount() + 1;
  UserData::SetBattleCount(count);
  if (count <= LOGGED_BATTLES) SDKManager::AddTrackingEvent(fmt::format("Setup_battle_{}", count));
  return count;
}

bool CountThemeChoice() {
  const int choices = UserData::BattleAds() + 1;
  UserData::SetBattleAds(choices);
  return choices >= FIRST_ADVERTISED_CHOICE;
}

int TakeDialogSet() {
  const int set = UserData::CurrentDialogSet();
  UserData::SetCurrentDialogSet(set + 1);
  // Returns the number from before the step: a stored 4 gives 4 and leaves 5.
  return set;
}

std::string FinishEvent(int battleCount, const std::string& themeName) {
  if (battleCount > LOGGED_BATTLES) return {};
  return fmt::format("Finish_battle_{}_{}", battleCount, themeName);
}

}  // namespace game::battle_counters
