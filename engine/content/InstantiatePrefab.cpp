/*
 * Turns a prefab's flat node list into live objects in three passes: create the objects and
 * components, set the fields, then run the hooks of the types that have them. The passes share one
 * PrefabLinks, indexed the same way as the prefab's nodes, so a later pass finds what an earlier
 * one made. Instantiate then gives the root its own active flag, while BuildAsleep stops before
 * that step.
 */
#include <spdlog/spdlog.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Makes every object and component of the template and sets their fields.
// The root is left inactive, so nothing has woken yet.
PrefabLinks Build(const Prefab& prefab, World& world, Transform* parent) {
  const std::vector<PrefabNode>& nodes = prefab.nodes();
  PrefabLinks links;
  links.objects.resize(nodes.size());
  links.components.resize(nodes.size());

  for (size_t i = 0; i < nodes.size(); ++i) {
    const PrefabNode& node = nodes[i];
    // Nodes are in depth-first order, so a parent's index is below its child's and its object is
    // already in links.
    Transform* under = node.parent < 0 ? parent : &links.objects[node.parent]->transform();
    GameObject& object = world.CreateObject(node.name, under);
    // The root's own flag is ignored here; Instantiate applies it at the end. The other nodes can
    // take theirs at once, since an inactive root keeps them asleep.
    object.SetActive(i == 0 ? false : node.active);
    object.setLayer(node.layer);
    Transform& transform = object.transform();
    transform.setLocalPosition(node.position);
    transform.setLocalEulerAngles(node.rotation);
    transform.setLocalScale(node.scale);
    links.objects[i] = &object;
    for (const PrefabComponent& component : node.components) {
      // One entry per template component, in order, so links.components[i][k] belongs to
      // nodes[i].components[k] in both passes below.
      links.components[i].push_back(&component.type->AddTo(object));
    }
  }

  // Fields once every object exists, so references can point anywhere in
  // the tree.
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t k = 0; k < nodes[i].components.size(); ++k) {
      nodes[i].components[k].fields->ApplyTo(*links.components[i][k], links);
    }
  }

  std::shared_ptr<AssetSource> source;
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t k = 0; k < nodes[i].components.size(); ++k) {
      const ComponentTypeInfo& type = *nodes[i].components[k].type;
      if (!type.hasHooks()) continue;
      // Locked at the first type with hooks, then held until the loop ends, so the source cannot
      // go away between two hooks.
      if (!source) source = prefab.source();
      if (!source) {
        spdlog::warn("Instantiating \"{}\" after its Resources are gone: {} is not fully set up",
                     prefab.resourcePath(), type.name());
        continue;
      }
      type.FieldsSet(*links.components[i][k], *source);
    }
  }
  return links;
}

}  // namespace

PrefabLinks BuildAsleep(const Prefab& prefab, World& world, Transform* parent) {
  return Build(prefab, world, parent);
}

GameObject& Instantiate(const Prefab& prefab, World& world, Transform* parent) {
  GameObject& root = *Build(prefab, world, parent).objects.front();
  // With a root saved as inactive this changes nothing, and the tree stays asleep until someone
  // activates it.
  root.SetActive(prefab.root().active);  // wakes the tree, parents first
  return root;
}

}  // namespace engine
