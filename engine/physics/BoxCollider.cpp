/*
 * Works out the box from the transform anew at each call, keeping no copy.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
  return OrientedBox::FromLocal(transform().localToWorldMatrix(), center_, size_);
}

}  // namespace engine
