/*
 * Switches the badge by comparing the player's level with the one that unlocks the next room;
 * while the handle is empty the check changes nothing.
 */
#include "game/core/DollHouseBadge.h"

#include "engine/scene/GameObject.h"
#include "game/core/UserData.h"

namespace game {

void DollHouseBadge::SetDollHouseBadge(engine::GameObject* badge) {
  noti_ = badge;
  CheckNotiDollHouse();
}

void DollHouseBadge::CheckNotiDollHouse() {
  ActiveNotiDollHouse(UserData::CurrentLevel() >= UserData::LevelUnLockNextRoom());
}

void DollHouseBadge::ActiveNotiDollHouse(bool isActive) {
  if (engine::GameObject* badge = noti_.get()) badge->SetActive(isActive);
}

}  // namespace game
