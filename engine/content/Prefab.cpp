/*
 * Constructs the template, taking over the node list and keeping only a weak reference to the
 * asset source.
 */
#include "engine/content/Prefab.h"

#include <cassert>

namespace engine {

Prefab::Prefab(std::string resourcePath, std::vector<PrefabNode> nodes,
               std::shared_ptr<const ComponentRegistry> types, std::weak_ptr<AssetSource> source)
    : resourcePath_(std::move(resourcePath)),
      nodes_(std::move(nodes)),
      types_(std::move(types)),
      source_(std::move(source)) {
  // Tests the member, because the parameter has been moved from. name() and root() call front(),
  // which needs a node.
  assert(!nodes_.empty() && "a template has at least its root");
}

}  // namespace engine
