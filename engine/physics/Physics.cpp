#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"

namespace engine::physics {
namespace {

bool LayerInMask(int layer, int layerMask) {
  if (layer < 0 || layer >= 32) return false;
  return (static_cast<uint32_t>(layerMask) >> layer) & 1u;
}

// Destruction waits for the end of the frame, and children go with their
// parent, so a box whose ancestor is on its way out is already gone for casts.
bool BeingDestroyed(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().isDestroyed()) return true;
  }
  return false;
}

// Every hit of a sphere of `radius` (0: a plain ray), nearest first.
std::vector<RaycastHit> CastAll(const World& world, const Ray& ray, float radius, float maxDistance,
                                int layerMask) {
  std::vector<RaycastHit> hits;
  // Only active objects are listed; disabled colliders are skipped here.
  for (BoxCollider* collider : world.FindObjectsOfType<BoxCollider>()) {
    if (!collider->isActiveAndEnabled()) continue;
    if (!LayerInMask(collider->gameObject().layer(), layerMask)) continue;
    if (BeingDestroyed(collider->gameObject())) continue;
    const std::optional<ShapeHit> hit = collider->worldBox().SphereCast(ray, radius, maxDistance);
    if (!hit) continue;
    hits.push_back({Handle<BoxCollider>(collider), hit->point, hit->normal, hit->distance});
  }
  // Stable, so equally near colliders keep the world's order from cast to cast.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

std::optional<RaycastHit> Nearest(std::vector<RaycastHit> hits) {
  if (hits.empty()) return std::nullopt;
  return std::move(hits.front());
}

}  // namespace

std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance,
                                  int layerMask) {
  return Nearest(CastAll(world, ray, 0.0f, maxDistance, layerMask));
}

std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray, float maxDistance,
                                   int layerMask) {
  return CastAll(world, ray, 0.0f, maxDistance, layerMask);
}

std::optional<RaycastHit> SphereCast(const World& world, const Ray& ray, float radius,
                                     float maxDistance, int layerMask) {
  return Nearest(CastAll(world, ray, radius, maxDistance, layerMask));
}

std::vector<RaycastHit> SphereCastAll(const World& world, const Ray& ray, float radius,
                                      float maxDistance, int layerMask) {
  return CastAll(world, ray, radius, maxDistance, layerMask);
}

}  // namespace engine::physics
