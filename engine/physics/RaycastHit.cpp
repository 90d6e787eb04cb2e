/*
 * Looks the collider up through its handle at each call, so neither accessor keeps a pointer that
 * could outlive it.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
  BoxCollider* box = collider.get();
  return box ? &box->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  BoxCollider* box = collider.get();
  return box ? &box->transform() : nullptr;
}

}  // namespace engine
