/*
 * Ties a lipstick's cap and sounds to the hand: picking the tool up opens the cap, and releasing
 * it tweens the tool back to its slot's origin and closes the cap. Both go through EnableCap,
 * which does nothing for a lipstick without a cap.
 */
#include "game/makeup/MkLips.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/Utils.h"

namespace game {

namespace tween = engine::tween;

void MkLips::SetCap(engine::SpriteRenderer* cap) {
  cap_ = engine::Handle<engine::SpriteRenderer>(cap);
}

engine::SpriteRenderer* MkLips::Cap() const {
  return cap_.get();
}

void MkLips::OnPick() {
  cues().Play(Configs::SOUND_INDEX::LIPSTICK_OPEN);
  EnableCap(true);
  cues().TrackOnce(Configs::KEY_LIPSTICK_TAP);
}

void MkLips::OnRelease() {
  BackUnderSlot();
  engine::Transform& self = transform();
  tween::LocalMove(self, glm::vec3(0.0f), RETURN_SECONDS);
  tween::LocalRotate(self, glm::vec3(0.0f), RETURN_SECONDS);
  tween::Scale(self, 1.0f, RETURN_SECONDS);
  Utils::SetLayer(self, Configs::LAYER_3D);
  cues().Play(Configs::SOUND_INDEX::LIPSTICK_CLOSE);
  EnableCap(false);
}

void MkLips::EnableCap(bool isOpen) {
  engine::SpriteRenderer* cap = cap_.get();
  if (cap == nullptr) return;
  // A quick release can come while the cap is still rising, so both running tweens are stopped
  // first: the fade on the sprite, the move on its object.
  tween::Kill(*cap);
  tween::Kill(cap->gameObject());
  tween::Fade(*cap, isOpen ? 0.0f : 1.0f, CAP_SECONDS);
  tween::LocalMoveY(cap->transform(), isOpen ? CAP_OPEN_Y : CAP_CLOSE_Y, CAP_SECONDS);
}

}  // namespace game
