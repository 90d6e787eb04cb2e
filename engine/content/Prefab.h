#pragma once
// A template of an object tree read from content: a view, a story, an item
// set, a whole scene. Read (and checked) once; every Instantiate makes a new
// tree from it. The document:
//
//   { "name": "Book", "layer": 8, "active": true,
//     "position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1] or 1.5,
//     "components": [ { "type": "SpriteRenderer", "sprite": "art/book/spread",
//                       "color": "#FFFFFFFF", "sortingOrder": 3 }, ... ],
//     "children": [ { "name": "Page", ... }, ... ] }
//
// Every key is optional. The pose is local (rotation in Euler degrees); the
// root's name defaults to the file's name, other objects' to "GameObject".

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetSource;
class ComponentRegistry;
class ComponentTypeInfo;
class DecodedComponent;
class GameObject;
class Transform;
class World;

struct PrefabComponent {
  const ComponentTypeInfo* type = nullptr;
  std::shared_ptr<const DecodedComponent> fields;
};

struct PrefabNode {
  std::string name;
  int parent = -1;  // index of the parent node; -1 for the root
  std::vector<int> children;
  int layer = 0;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // local Euler degrees
  glm::vec3 scale{1.0f};
  std::vector<PrefabComponent> components;
};

class Prefab {
 public:
  // `nodes` in depth-first order, the root first; `types` keeps the component
  // types alive for as long as the template; `source` is asked for what
  // components need once their fields are set (it may be gone by then).
  Prefab(std::string resourcePath, std::vector<PrefabNode> nodes,
         std::shared_ptr<const ComponentRegistry> types, std::weak_ptr<AssetSource> source);
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  const std::string& resourcePath() const { return resourcePath_; }
  const std::string& name() const { return nodes_.front().name; }
  const std::vector<PrefabNode>& nodes() const { return nodes_; }
  const PrefabNode& root() const { return nodes_.front(); }
  std::shared_ptr<AssetSource> source() const { return source_.lock(); }

 private:
  std::string resourcePath_;
  std::vector<PrefabNode> nodes_;
  std::shared_ptr<const ComponentRegistry> types_;
  std::weak_ptr<AssetSource> source_;
};

}  // namespace engine
