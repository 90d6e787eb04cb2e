/*
 * Looks up the game's interface in the current world, with null for no world.
 */
#include "game/core/AppInterface.h"

#include "engine/scene/World.h"
#include "game/core/GameWorld.h"

namespace game {

AppInterface* AppInterface::Find() {
  engine::World* world = GameWorld::Find();
  return world ? world->FindObjectOfType<AppInterface>() : nullptr;
}

}  // namespace game
