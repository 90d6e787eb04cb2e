#pragma once
// Shows or hides a piece of the house that may be missing from its template.

#include "engine/scene/GameObject.h"

namespace game {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
