/*
 * Answers a component's questions through the object that owns it and passes its timed sequences
 * to the world's scheduler. All of this needs owner_, which is null until GameObject::Attach sets
 * it, so constructors cannot use it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

World& Component::world() const {
  return owner_->world();
}

const std::string& Component::name() const {
  return owner_->name();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is stored first, as the refresh reads it to choose between OnEnable and
  // OnDisable.
  owner_->world().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // Like a disabled behaviour, an inactive one cannot start sequences.
  if (!isActiveAndEnabled()) return {};
  return world().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  world().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  world().scheduler().StopAll(*this);
}

}  // namespace engine
