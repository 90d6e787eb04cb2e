#include "game/makeup/MkEyelash.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/RenderLayers.h"

namespace game {

namespace tween = engine::tween;

void MkEyelash::Awake() {
  localPos_ = transform().localPosition();
}

void MkEyelash::OnRelease() {
  BackUnderSlot();
  tween::LocalMove(transform(), localPos_, RETURN_SECONDS);
  tween::Scale(transform(), KIT_SCALE, RETURN_SECONDS);
  ShowAs(Configs::LAYER_2D, 1.0f);
}

void MkEyelash::EquipItem() {
  BackUnderSlot();
  transform().setLocalPosition(localPos_);
  transform().setLocalEulerAngles(glm::vec3(0.0f));
  // Hidden, so its size does not show; the release tween grows it back.
  transform().setLocalScale(1.0f);
  ShowAs(Configs::LAYER_2D, 0.0f);
}

}  // namespace game
