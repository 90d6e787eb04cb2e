#pragma once
// Ray and sphere casts against the box colliders of a world: what is under a
// finger, what a dragged garment would touch.
//
// Only enabled colliders on active objects count, and only on layers in
// `layerMask` (bit 1 << layer). Each collider is hit at most once, where the
// ray (or sphere) first touches it; one that the ray starts inside (or the
// sphere starts touching) is hit at distance 0. The sphere cast is exact, not
// an approximation: see OrientedBox.

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class World;
}  // namespace engine

namespace engine::physics {

inline constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
inline constexpr int ALL_LAYERS = ~0;

// --- Rays --------------------------------------------------------------------
std::optional<RaycastHit> Raycast(const World& world, const Ray& ray,
                                  float maxDistance = INFINITE_DISTANCE,
                                  int layerMask = ALL_LAYERS);
// Nearest first.
std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray,
                                   float maxDistance = INFINITE_DISTANCE,
                                   int layerMask = ALL_LAYERS);

// --- Spheres swept along a ray -------------------------------------------------
std::optional<RaycastHit> SphereCast(const World& world, const Ray& ray, float radius,
                                     float maxDistance = INFINITE_DISTANCE,
                                     int layerMask = ALL_LAYERS);
// Nearest first.
std::vector<RaycastHit> SphereCastAll(const World& world, const Ray& ray, float radius,
                                      float maxDistance = INFINITE_DISTANCE,
                                      int layerMask = ALL_LAYERS);

}  // namespace engine::physics
