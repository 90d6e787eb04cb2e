/*
 * Holds the slot as a handle to its object and looks it up on each use, so callers must handle a
 * null slot. The home position then falls back to the tool's own.
 */
#include "game/makeup/MakeupTool.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"

namespace game {

void MakeupTool::SetSlot(engine::Transform* slot) {
  slot_ = engine::Handle<engine::GameObject>(slot ? &slot->gameObject() : nullptr);
}

engine::Transform* MakeupTool::Slot() const {
  engine::GameObject* slot = slot_.get();
  return slot ? &slot->transform() : nullptr;
}

engine::Transform& MakeupTool::GetTransform() {
  return transform();
}

glm::vec3 MakeupTool::GetOriginPos() const {
  const engine::Transform* slot = Slot();
  return slot ? slot->position() : transform().position();
}

// Tweens stop first, so none still drives the tool once its parent changes. Without a slot the
// parent stays as it is.
void MakeupTool::BackUnderSlot() {
  engine::tween::Kill(gameObject());
  if (engine::Transform* slot = Slot()) transform().SetParent(slot, true);
}

engine::SpriteRenderer* MakeupTool::Picture() const {
  return gameObject().GetComponent<engine::SpriteRenderer>();
}

void MakeupTool::ShowAs(int layer, float alpha) {
  Utils::SetLayer(transform(), layer);
  if (engine::SpriteRenderer* picture = Picture()) picture->setColor({1.0f, 1.0f, 1.0f, alpha});
}

}  // namespace game
