/*
 * Looks up the advertising services in the current game world, with null for no world.
 */
#include "game/core/AdServices.h"

#include "engine/scene/World.h"
#include "game/core/GameWorld.h"

namespace game {

AdServices* AdServices::Find() {
  engine::World* world = GameWorld::Find();
  return world ? world->FindObjectOfType<AdServices>() : nullptr;
}

}  // namespace game
