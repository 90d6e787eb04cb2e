/*
 * Copies a template from its prefab when it has one, otherwise through its build function.
 */
#include "game/core/ObjectTemplates.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"

namespace game {

ObjectTemplate::ObjectTemplate(std::shared_ptr<const engine::Prefab> prefab)
    : prefab_(std::move(prefab)) {}

engine::GameObject& ObjectTemplate::Make(engine::World& world, engine::Transform* parent) const {
  if (prefab_) return engine::Instantiate(*prefab_, world, parent);
  // An empty std::function throws when called, so test the template before Make.
  return build_(world, parent);
}

}  // namespace game
