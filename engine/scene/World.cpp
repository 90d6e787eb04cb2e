/*
 * Owns the scene objects and drives their components through their callbacks. objects_ owns them
 * in creation order, while roots_ only points at the parentless ones and gives their sibling
 * order. Changes of activity end in RefreshComponent, which uses enableCalled_ to match each
 * OnDisable with an earlier OnEnable. Destroying first marks things dead; CollectGarbage frees
 * them later, and does nothing while iterating_ shows that a frame phase is walking the lists.
 * Callbacks may destroy what is being worked on, which is why handles are held across them.
 */
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/sequence/Scheduler.h"

namespace engine {

World::World(Scheduler& scheduler) : scheduler_(scheduler) {
  scenes_.push_back(SceneInfo{PERSISTENT_SCENE, -1, "Persistent"});
  // With a scene active from the start, objects can be created before any scene is loaded.
  activeScene_ = CreateScene(-1, "Untitled");
}

World::~World() {
  DestroyAll();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  ref.serial_ = nextSerial_++;
  objects_.push_back(std::move(object));
  if (parent) {
    ref.transform_.parent_ = parent;
    // Linked by hand rather than through SetParent: the new transform is still dirty and has no
    // components to activate.
    parent->children_.push_back(&ref.transform_);
    ref.scene_ = parent->gameObject().scene();
  } else {
    AddRoot(ref, activeScene_);
  }
  return ref;
}

void World::Destroy(GameObject& object) {
  if (object.destroyRequested_) return;
  // Only marked here: its components go on getting Update and LateUpdate until the object is
  // really destroyed.
  object.destroyRequested_ = true;
  pendingObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  pendingComponents_.emplace_back(&component);
  RefreshComponent(component);  // a destroyed component is disabled at once
}

void World::DestroyImmediate(GameObject& object) {
  DestroyNow(object);
}

void World::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  // scene() reads the root, so this one field moves the whole tree.
  root.gameObject().scene_ = PERSISTENT_SCENE;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o->alive() && !o->isDestroyed() && o->name() == name && o->activeInHierarchy()) {
      return o.get();
    }
  }
  return nullptr;
}

SceneId World::CreateScene(int buildIndex, std::string name) {
  const SceneId id = nextSceneId_++;
  scenes_.push_back(SceneInfo{id, buildIndex, std::move(name)});
  return id;
}

void World::UnloadScene(SceneId scene) {
  if (scene == PERSISTENT_SCENE) return;
  // Destroying edits roots_, and the callbacks of one root may destroy another, so handles are
  // gathered first and tested before use.
  std::vector<Handle<GameObject>> doomed;
  for (GameObject* root : roots_) {
    if (root->scene_ == scene) doomed.emplace_back(root);
  }
  for (auto& h : doomed) {
    if (h) DestroyNow(*h);
  }
  std::erase_if(scenes_, [&](const SceneInfo& s) { return s.id == scene; });
}

// The pointer leads into scenes_ and holds only until a scene is created or unloaded.
const SceneInfo* World::FindScene(SceneId scene) const {
  for (const auto& s : scenes_) {
    if (s.id == scene) return &s;
  }
  return nullptr;
}

template <class Visit>
void World::ForEachRunningComponent(size_t objectCount, Visit visit) {
  for (size_t i = 0; i < objectCount; ++i) {
    GameObject& o = *objects_[i];
    if (!o.alive() || !o.activeInHierarchy()) continue;
    // Index loop: callbacks may add components to the object being walked.
    for (size_t k = 0; k < o.components_.size(); ++k) {
      Component& c = *o.components_[k];
      if (c.alive() && c.isActiveAndEnabled()) visit(c);
    }
  }
}

void World::RunStartAndUpdate() {
  ++iterating_;
  // Objects created during this phase wait for the next frame.
  const size_t count = objects_.size();
  // Every component that is ready starts before any component updates.
  ForEachRunningComponent(count, [](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
  });
  ForEachRunningComponent(count, [](Component& c) {
    // A component added after the first pass went by has not started yet and waits for the next
    // frame.
    if (c.started_) c.Update();
  });
  --iterating_;
  CollectGarbage();
}

void World::RunLateUpdate() {
  ++iterating_;
  // Objects made during Update are counted here, but started_ keeps them out until they have had
  // Start.
  ForEachRunningComponent(objects_.size(), [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  --iterating_;
  CollectGarbage();
}

void World::ProcessDestroyQueue() {
  // Destroy callbacks may destroy more; keep going until nothing is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& h : components) {
      if (h) DestroyNow(*h);
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& h : objects) {
      if (h) DestroyNow(*h);
    }
  }
}

void World::RefreshActivation(GameObject& subtreeRoot) {
  Handle<GameObject> guard(subtreeRoot);
  // Both conditions are checked again for each component, as a callback may add components or
  // destroy the object.
  for (size_t k = 0; k < subtreeRoot.components_.size() && guard; ++k) {
    RefreshComponent(*subtreeRoot.components_[k]);
  }
  if (!guard) return;
  // Children may be re-parented by callbacks; walk a snapshot.
  std::vector<Handle<GameObject>> children;
  for (Transform* c : subtreeRoot.transform_.children()) children.emplace_back(&c->gameObject());
  for (auto& child : children) {
    if (child && child->activeSelf_) RefreshActivation(*child);
  }
}

void World::RefreshComponent(Component& c) {
  Handle<Component> guard(c);
  const bool objectActive = c.owner_->activeInHierarchy();
  // A disabled component still gets Awake if its object is active; only OnEnable waits for the
  // flag.
  if (objectActive && !c.awoken_ && !c.destroyRequested_) {
    c.awoken_ = true;
    c.Awake();
    if (!guard) return;
  }
  // Worked out again, as Awake may have disabled the component or its object.
  const bool shouldRun = c.enabled_ && !c.destroyRequested_ && c.owner_->activeInHierarchy();
  if (shouldRun && !c.enableCalled_) {
    c.enableCalled_ = true;
    c.OnEnable();
  } else if (!shouldRun && c.enableCalled_) {
    // Cleared before the callback, so that a nested refresh or destroy does not call OnDisable
    // twice.
    c.enableCalled_ = false;
    scheduler_.StopAll(c);
    c.OnDisable();
  }
}

void World::DestroyNow(Component& c) {
  if (!c.alive()) return;
  c.destroyRequested_ = true;
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.OnDisable();
  }
  scheduler_.StopAll(c);
  if (c.awoken_) c.OnDestroy();
  // Catches sequences that OnDestroy gave straight to the scheduler; StartCoroutine already
  // refuses a component marked for destruction.
  scheduler_.StopAll(c);
  c.MarkDead();
  garbage_ = true;
  if (iterating_ == 0) CollectGarbage();
}

void World::DestroyNow(GameObject& object) {
  if (!object.alive()) return;
  object.destroyRequested_ = true;
  // The subtree, parents before children.
  std::vector<GameObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->destroyRequested_ = true;
    for (Transform* child : subtree[i]->transform_.children()) {
      subtree.push_back(&child->gameObject());
    }
  }
  std::vector<Handle<Component>> components;
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) components.emplace_back(c.get());
  }
  // OnDisable goes through the whole subtree in a pass of its own, before this call runs its first
  // OnDestroy.
  for (auto& h : components) {
    if (h && h->enableCalled_) {
      h->enableCalled_ = false;
      scheduler_.StopAll(*h);
      h->OnDisable();
    }
  }
  for (auto& h : components) {
    if (!h) continue;
    h->destroyRequested_ = true;
    scheduler_.StopAll(*h);
    if (h->awoken_) h->OnDestroy();
    if (h) scheduler_.StopAll(*h);
  }
  // Re-collect: destroy callbacks may have added children.
  subtree.assign(1, &object);
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform_.children()) {
      subtree.push_back(&child->gameObject());
    }
  }
  if (object.transform_.parent_) {
    object.transform_.DetachFromParent();
  } else {
    RemoveRoot(object);
  }
  // Only the top object was unlinked; the rest keep their links to each other and die together.
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
  garbage_ = true;
  if (iterating_ == 0) CollectGarbage();
}

void World::CollectGarbage() {
  if (!garbage_ || iterating_ > 0) return;
  garbage_ = false;
  // Dead things stay in memory while a frame phase walks the lists, so that
  // a callback destroying its own object never frees what the loop holds.
  std::vector<std::unique_ptr<GameObject>> released;
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& p) {
    if (p->alive()) {
      std::erase_if(p->components_, [](const auto& c) { return !c->alive(); });
      return false;
    }
    released.push_back(std::move(p));
    return true;
  });
  while (!released.empty()) released.pop_back();  // children were created later
}

void World::AddRoot(GameObject& object, SceneId scene) {
  object.scene_ = scene;
  if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
  std::erase(roots_, &object);
}

int World::RootSiblingIndex(const GameObject& object) const {
  int index = 0;
  for (GameObject* r : roots_) {
    if (r == &object) return index;
    if (r->scene_ == object.scene_) ++index;
  }
  return index;
}

void World::SetRootSiblingIndex(GameObject& object, int index) {
  RemoveRoot(object);
  int seen = 0;
  auto it = roots_.begin();
  for (; it != roots_.end(); ++it) {
    // roots_ mixes scenes, and index counts only roots of the object's own. Moving C to 1 in [A,
    // P, B, C], with P from another scene, gives [A, P, C, B]; an index past the end appends.
    if ((*it)->scene_ != object.scene_) continue;
    if (seen == index) break;
    ++seen;
  }
  roots_.insert(it, &object);
}

// DestroyNow takes each root off the list, and roots made by the callbacks are caught too, as the
// loop runs until none is left.
void World::DestroyAll() {
  while (!roots_.empty()) DestroyNow(*roots_.back());
  CollectGarbage();
  pendingObjects_.clear();
  pendingComponents_.clear();
}

}  // namespace engine
