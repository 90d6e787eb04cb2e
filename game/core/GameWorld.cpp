/*
 * Keeps the named worlds as a stack threaded through the GameWorld objects: g_named is the top and
 * each object holds the one beneath it.
 */
#include "game/core/GameWorld.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <cstdlib>

namespace game {
namespace {
// The innermost name; each GameWorld remembers the one it covers.
GameWorld* g_named = nullptr;
}  // namespace

// previous_ has to read g_named before the body replaces it.
GameWorld::GameWorld(engine::World& world) : world_(world), previous_(g_named) {
  g_named = this;
}

GameWorld::~GameWorld() {
  assert(g_named == this && "game worlds are named and unnamed in nested order");
  g_named = previous_;
}

engine::World* GameWorld::Find() {
  return g_named ? &g_named->world_ : nullptr;
}

engine::World& GameWorld::Get() {
  if (g_named == nullptr) {
    spdlog::critical("The game asked for its world before one was named");
    std::abort();
  }
  return g_named->world_;
}

}  // namespace game
