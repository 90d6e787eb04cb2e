#pragma once
// Base of the game's one-instance managers (the application manager, the
// player data, the UI manager, ...): a component that any code can reach
// through T::Instance() without holding a reference to it.
//
//   class SoundManager : public Singleton<SoundManager> {
//    protected:
//     void OnAwake() override { ... }      // instead of Awake()
//     void OnDestroyed() override { ... }  // instead of OnDestroy()
//   };
//
// The base owns Awake and OnDestroy (they are final) because the lookup and
// IsValid() depend on them running; derived classes put their own set-up and
// clean-up in the OnAwake and OnDestroyed hooks, so there is no base call to
// forget. The timed sequences of the object stop on their own when it is
// disabled or destroyed.
//
// Per type T the only shared state is the cache of the one instance (a
// handle, which reads as empty once the instance is gone) and the IsValid
// flag.

#include <spdlog/spdlog.h>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  // The instance: the cached one while it lives, else the first active T
  // found in the loaded scenes of the game's world (cached for next time);
  // nullptr when there is none.
  static T* Instance() {
    if (T* cached = instance_.get()) return cached;
    T* found = nullptr;
    if (engine::World* world = GameWorld::Find()) {
      found = world->template FindObjectOfType<T>();
    }
    instance_ = engine::Handle<T>(found);
    return found;
  }

  // True from the instance's creation until it is destroyed.
  static bool IsValid() { return valid_; }
  // Whether a living instance is cached (no search).
  static bool Exists() { return static_cast<bool>(instance_); }
  // Forgets the cached instance; the next Instance() searches again.
  static void Reset() { instance_.reset(); }

  virtual void SetValid(bool isValid) { valid_ = isValid; }

 protected:
  Singleton() = default;

  // Set-up of the derived manager, run once when it is created, after it has
  // become the instance.
  virtual void OnAwake() {}
  // Clean-up of the derived manager, run once when it is destroyed, while it
  // is still the instance.
  virtual void OnDestroyed() {}

 private:
  void Awake() final {
    // The newest instance takes over, so that a scene that brings its own
    // manager is served by it; two at once is a set-up mistake worth seeing.
    if (T* previous = instance_.get(); previous && previous != Self()) {
      spdlog::warn("A second one-instance manager was created on '{}'; it replaces the one on '{}'",
                   name(), previous->name());
    }
    instance_ = engine::Handle<T>(Self());
    SetValid(true);
    OnAwake();
  }

  void OnDestroy() final {
    OnDestroyed();
    // A replaced older instance going away must not invalidate its successor.
    T* current = instance_.get();
    if (current == nullptr || current == Self()) {
      instance_.reset();
      SetValid(false);
    }
  }

  T* Self() { return static_cast<T*>(this); }

  static inline engine::Handle<T> instance_;
  static inline bool valid_ = false;
};

}  // namespace game
