#pragma once
// Owns every scene object of a run and drives their lifecycle. Objects belong
// to a scene; the persistent scene holds objects that survive scene loads.

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldServices.h"

namespace engine {

class Scheduler;

struct SceneInfo {
  SceneId id = 0;
  int buildIndex = -1;
  std::string name;
};

class World {
 public:
  static constexpr SceneId PERSISTENT_SCENE = -1;

  explicit World(Scheduler& scheduler);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Scheduler& scheduler() const { return scheduler_; }

  // --- The engine's parts, as set by the world's maker ----------------------
  const WorldServices& services() const { return services_; }
  void SetServices(WorldServices services) { services_ = std::move(services); }
  // The parts every run has; asking a world that was not given them is a
  // set-up mistake.
  Time& time() const { return Required(services_.time); }
  // The local date and time (engine/core/WallClock.h).
  WallClock& wallClock() const { return Required(services_.wallClock); }
  Screen& screen() const { return Required(services_.screen); }
  TweenManager& tweens() const { return Required(services_.tweens); }
  Input& input() const { return Required(services_.input); }
  Random& random() const { return Required(services_.random); }
  KeyValueStore& store() const { return Required(services_.store); }
  DeviceServices& device() const { return Required(services_.device); }
  AudioSystem& audio() const { return Required(services_.audio); }
  SceneManager& sceneManager() const { return Required(services_.scenes); }
  // The parts a run may lack: null when it draws nothing or has no content.
  RenderSystem* render() const { return services_.render; }
  Resources* resources() const { return services_.resources; }
  const std::filesystem::path& dataFolder() const { return services_.dataFolder; }

  // --- Objects -------------------------------------------------------------
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Destruction is deferred to the end of the frame; children go too.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  // Moves a root object (and its children) to the persistent scene.
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(std::string_view name) const;  // an active object by name

  // Kinds of component there are few of and that are looked for every frame
  // (cameras, event systems) list themselves here, in Awake, and out again in
  // OnDestroy: finding them then looks at them only, not at every object.
  // FindListed answers as FindObjectsOfType would for the active ones, in the
  // order the objects were made.
  template <class T>
  void List(T& component) {
    listed_[typeid(T)].push_back(&component);
  }
  template <class T>
  void Unlist(T& component) {
    auto it = listed_.find(typeid(T));
    if (it != listed_.end()) std::erase(it->second, &component);
  }
  template <class T>
  std::vector<T*> FindListed() const;

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  // Roots of every loaded scene in order; draw and pick order follow it.
  const std::vector<GameObject*>& roots() const { return roots_; }

  // --- Scenes --------------------------------------------------------------
  SceneId CreateScene(int buildIndex, std::string name);
  void UnloadScene(SceneId scene);  // destroys its objects now
  void SetActiveScene(SceneId scene) { activeScene_ = scene; }
  SceneId activeScene() const { return activeScene_; }
  const SceneInfo* FindScene(SceneId scene) const;
  const std::vector<SceneInfo>& scenes() const { return scenes_; }

  // --- Frame phases, called by the runtime ---------------------------------
  void RunStartAndUpdate();
  void RunLateUpdate();
  void ProcessDestroyQueue();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  void RefreshActivation(GameObject& subtreeRoot);
  void RefreshComponent(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void AddRoot(GameObject& object, SceneId scene);
  void RemoveRoot(GameObject& object);
  int RootSiblingIndex(const GameObject& object) const;
  void SetRootSiblingIndex(GameObject& object, int index);
  void DestroyAll();
  void CollectGarbage();
  template <class Visit>
  void ForEachRunningComponent(size_t objectCount, Visit visit);
  template <class Part>
  static Part& Required(Part* part) {
    assert(part && "this world was not given that part of the engine");
    return *part;
  }

  Scheduler& scheduler_;
  WorldServices services_;
  // Before the objects: components leaving it in OnDestroy find it still there.
  std::unordered_map<std::type_index, std::vector<Component*>> listed_;
  uint64_t nextSerial_ = 1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Handle<GameObject>> pendingObjects_;
  std::vector<Handle<Component>> pendingComponents_;
  std::vector<SceneInfo> scenes_;
  SceneId activeScene_ = 0;
  SceneId nextSceneId_ = 1;
  int iterating_ = 0;
  bool garbage_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : objects_) {
    if (!o->alive() || o->isDestroyed()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& o : objects_) {
    if (!o->alive() || o->isDestroyed()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    for (T* t : o->GetComponents<T>()) found.push_back(t);
  }
  return found;
}

template <class T>
std::vector<T*> World::FindListed() const {
  std::vector<T*> found;
  const auto it = listed_.find(typeid(T));
  if (it == listed_.end()) return found;
  for (Component* c : it->second) {
    const GameObject& o = c->gameObject();
    if (c->isDestroyed() || !o.alive() || o.isDestroyed() || !o.activeInHierarchy()) continue;
    found.push_back(static_cast<T*>(c));
  }
  std::stable_sort(found.begin(), found.end(), [](const T* a, const T* b) {
    return a->gameObject().serial() < b->gameObject().serial();
  });
  return found;
}

// Shorthands so components read naturally: Destroy(gameObject()).
inline void Destroy(GameObject& object) {
  object.world().Destroy(object);
}
inline void Destroy(Component& component) {
  component.world().Destroy(component);
}

}  // namespace engine
