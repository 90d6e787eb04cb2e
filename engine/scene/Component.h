#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in order: Awake (once, when the object is first active),
// OnEnable (each time it becomes active and enabled), Start (once, before its
// first Update), Update and LateUpdate (every frame while active and enabled),
// OnDisable, OnDestroy (once, at the end of the frame it was destroyed in).

#include <string>

#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyRequested_; }
  // Whether Awake has run: objects built asleep (content checks) and objects
  // never active yet have not woken.
  bool awoken() const { return awoken_; }

  // Timed sequences owned by this component. They stop when the component is
  // disabled or destroyed. Starting runs the routine up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;  // the object that owns this component
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyRequested_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
}  // namespace engine
