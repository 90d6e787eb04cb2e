/*
 * Builds the house template under this object on waking, or logs the object's name and builds
 * nothing when no template is set.
 */
#include "game/house/DollHouseSetup.h"

#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/scene/GameObject.h"

namespace game {

void DollHouseSetup::Awake() {
  if (!house) {
    spdlog::error("DollHouseSetup on \"{}\" names no house template", gameObject().name());
    return;
  }
  engine::Instantiate(*house, world(), &transform());
}

}  // namespace game
