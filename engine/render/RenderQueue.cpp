/*
 * Builds the draw lists of a frame: Gather flattens the scene tree into gathered_, and each query
 * filters and sorts that into ordered_. Both queries return a reference to the same ordered_, so
 * finish with one result before asking for the next. The pointers are not owned and hold only
 * while their components live.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void Walk(const Transform& node, std::vector<Renderable*>& out) {
  const GameObject& object = node.gameObject();
  // Returning here skips the children too, so an inactive parent hides its whole subtree and
  // activeSelf() is enough at each level.
  if (!object.activeSelf() || object.isDestroyed()) return;
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->isDestroyed()) continue;
    if (auto* renderable = dynamic_cast<Renderable*>(component.get())) out.push_back(renderable);
  }
  for (const Transform* child : node.children()) Walk(*child, out);
}

}  // namespace

void RenderQueue::Gather(const World& world) {
  gathered_.clear();
  for (const GameObject* root : world.roots()) {
    if (root->alive()) Walk(root->transform(), gathered_);
  }
}

const std::vector<Renderable*>& RenderQueue::ForCamera(const Camera& camera) {
  const glm::vec3 eye = camera.transform().position();
  const glm::vec3 forward = camera.transform().forward();
  entries_.clear();
  for (Renderable* r : gathered_) {
    if (r->DrawsAsScreenOverlay() || !camera.SeesLayer(r->gameObject().layer())) continue;
    // For an eye at z = -10 looking along +z, a sprite at z = 0 gets 10 whatever its x and y.
    const float distance = glm::dot(r->SortPosition() - eye, forward);
    entries_.push_back({r, r->sortingLayer(), r->sortingOrder(), distance});
  }
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
  ordered_.clear();
  for (const Entry& e : entries_) ordered_.push_back(e.renderable);
  return ordered_;
}

const std::vector<Renderable*>& RenderQueue::ForOverlay() {
  ordered_.clear();
  for (Renderable* r : gathered_) {
    if (r->DrawsAsScreenOverlay()) ordered_.push_back(r);
  }
  // No camera is involved here, so neither distance nor culling mask plays a part.
  std::stable_sort(ordered_.begin(), ordered_.end(), [](const Renderable* a, const Renderable* b) {
    if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
    return a->sortingOrder() < b->sortingOrder();
  });
  return ordered_;
}

}  // namespace engine
