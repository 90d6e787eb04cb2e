/*
 * Fills the two doll-house callbacks with lambdas that capture nothing, so the links hold no
 * pointer to a house; when none is found on entering, onArrived is not called.
 */
#include "game/house/DollHouseHudLinks.h"

#include <spdlog/spdlog.h>

#include "game/house/DollHouseController.h"
#include "game/ui/HudLinks.h"

namespace game {

void LinkDollHouse(HudLinks& links) {
  links.enterDollHouse = [](std::function<void()> onArrived) {
    if (DollHouseController* house = DollHouseController::Instance()) {
      house->EnterHouse(std::move(onArrived));
    } else {
      spdlog::warn("Doll house: the scene has no house to enter");
    }
  };
  links.leaveDollHouse = [] {
    if (DollHouseController* house = DollHouseController::Instance()) house->LeaveHouse();
  };
}

}  // namespace game
