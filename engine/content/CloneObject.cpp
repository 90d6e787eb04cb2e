/*
 * Copies a game object with its live descendants and their registered components in separate
 * passes. The tree is listed first, then every object and component is created and paired with its
 * original in the CloneMap, and only then are fields copied, so the map is complete by the time
 * CopyFields uses it. Field hooks run after that, only when a source is given, and the root's
 * active state is set last.
 */
#include <spdlog/spdlog.h>

#include <set>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SourceNode {
  const GameObject* object;
  int parent;  // index in the list; -1 for the original itself
};

// The original's tree, parents before children, taken before anything is
// made: the copy may be placed inside the original.
std::vector<SourceNode> CollectTree(const GameObject& original) {
  std::vector<SourceNode> tree{{&original, -1}};
  // The list grows while it is walked, level by level, so it is read by index: push_back may move
  // its elements. A with children B and C, and D under B, gives A(-1), B(0), C(0), D(1). Skipping
  // a destroyed object skips everything below it too.
  for (size_t i = 0; i < tree.size(); ++i) {
    for (const Transform* child : tree[i].object->transform().children()) {
      const GameObject& object = child->gameObject();
      if (object.alive() && !object.isDestroyed()) {
        tree.push_back({&object, static_cast<int>(i)});
      }
    }
  }
  return tree;
}

struct CopiedComponent {
  const Component* original;
  Component* copy;
  const ComponentTypeInfo* type;
};

}  // namespace

GameObject& Instantiate(const ComponentRegistry& types, AssetSource* source,
                        const GameObject& original, Transform* parent) {
  World& world = parent ? parent->gameObject().world() : original.world();
  const std::vector<SourceNode> tree = CollectTree(original);
  CloneMap map(types, source);
  std::vector<GameObject*> copies(tree.size(), nullptr);
  std::vector<CopiedComponent> components;
  std::set<std::string> skippedTypes;

  for (size_t i = 0; i < tree.size(); ++i) {
    const GameObject& from = *tree[i].object;
    // Parents come earlier in the list, so copies[parent] is already filled.
    Transform* under = tree[i].parent < 0 ? parent : &copies[tree[i].parent]->transform();
    GameObject& to = world.CreateObject(from.name(), under);
    to.SetActive(i == 0 ? false : from.activeSelf());  // nothing wakes until all is set
    to.setLayer(from.layer());
    to.transform().setLocalPosition(from.transform().localPosition());
    to.transform().setLocalEulerAngles(from.transform().localEulerAngles());
    to.transform().setLocalScale(from.transform().localScale());
    copies[i] = &to;
    map.Add(from, to);
    for (const auto& owned : from.components()) {
      const Component& component = *owned;
      if (!component.alive() || component.isDestroyed()) continue;
      // Looks up the exact runtime type: an unregistered class derived from a registered one is
      // left out, not copied as its base.
      const ComponentTypeInfo* type = types.FindComponent(typeid(component));
      if (!type) {
        skippedTypes.insert(typeid(component).name());
        continue;
      }
      Component& copy = type->AddTo(to);
      map.Add(component, copy);
      components.push_back({&component, &copy, type});
    }
  }
  for (const std::string& name : skippedTypes) {
    spdlog::warn("Copy of \"{}\" leaves out components of the unregistered type {}",
                 original.name(), name);
  }

  for (const CopiedComponent& c : components) c.type->CopyFields(*c.original, *c.copy, map);
  // A separate loop, so that each hook runs when the whole copy has its fields.
  if (source) {
    for (const CopiedComponent& c : components) c.type->FieldsSet(*c.copy, *source);
  }
  copies.front()->SetActive(original.activeSelf());
  return *copies.front();
}

}  // namespace engine
