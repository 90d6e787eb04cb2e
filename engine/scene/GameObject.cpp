/*
 * Works out an object's effective activity and scene from its chain of parents, and tells the
 * world when a switch or a new component may call for callbacks.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent only the flag changes, and no callback runs.
  if (before != activeInHierarchy()) world_.RefreshActivation(*this);
}

SceneId GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Awake may run in here, so the owner and the list entry must already be set.
  world_.RefreshComponent(c);
}

bool GameObject::IsComponentDestroyed(const Component& c) {
  return c.isDestroyed();
}

}  // namespace engine
