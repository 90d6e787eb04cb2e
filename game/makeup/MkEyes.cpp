/*
 * Moves a lens pair between two states at the slot's origin: put back opaque by tweens, or worn,
 * placed there at once with zero opacity.
 */
#include "game/makeup/MkEyes.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/RenderLayers.h"

namespace game {

namespace tween = engine::tween;

void MkEyes::OnRelease() {
  BackUnderSlot();
  tween::LocalMove(transform(), glm::vec3(0.0f), RETURN_SECONDS);
  tween::Scale(transform(), KIT_SCALE, RETURN_SECONDS);
  ShowAs(Configs::LAYER_2D, 1.0f);
}

void MkEyes::EquipItem() {
  BackUnderSlot();
  transform().setLocalPosition(glm::vec3(0.0f));
  transform().setLocalEulerAngles(glm::vec3(0.0f));
  // The kit size is kept while hidden, ready for the next release.
  transform().setLocalScale(KIT_SCALE);
  ShowAs(Configs::LAYER_2D, 0.0f);
}

}  // namespace game
