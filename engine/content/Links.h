#pragma once
// How references between objects are carried over when objects are made
// from content or copied.
//
// PrefabLinks: the objects and components made for each node of a prefab
// being instantiated, so a field that names "Hand/Finger" gets the copy's
// finger. CloneMap: original -> copy for a live tree being cloned, so
// references inside the copied tree point at the copies, and references
// to anything outside it stay as they were.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class AssetSource;
class ComponentRegistry;

struct PrefabLinks {
  std::vector<GameObject*> objects;                 // by node
  std::vector<std::vector<Component*>> components;  // by node, in the node's component order

  GameObject* Object(int node) const {
    return node >= 0 && node < static_cast<int>(objects.size()) ? objects[node] : nullptr;
  }
  Component* ComponentAt(int node, int index) const {
    if (node < 0 || node >= static_cast<int>(components.size())) return nullptr;
    const auto& list = components[node];
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
  }
};

class CloneMap {
 public:
  CloneMap(const ComponentRegistry& types, const AssetSource* source)
      : types_(types), source_(source) {}

  void Add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

  const ComponentRegistry& types() const { return types_; }
  // Where shared assets (animator controllers) are looked up; may be null.
  const AssetSource* source() const { return source_; }

  // The copy of `original` when it is part of the cloned tree, else
  // `original` itself.
  template <class T>
  T* Remap(T* original) const {
    if (!original) return nullptr;
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
      const auto it = objects_.find(original);
      return it == objects_.end() ? original : it->second;
    } else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
      const auto it = objects_.find(&original->gameObject());
      return it == objects_.end() ? original : &it->second->transform();
    } else {
      const auto it = components_.find(original);
      if (it == components_.end()) return original;
      auto* copy = dynamic_cast<T*>(it->second);
      return copy ? copy : original;
    }
  }

 private:
  const ComponentRegistry& types_;
  const AssetSource* source_;
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
