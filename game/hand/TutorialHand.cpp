/*
 * Shows, fades and hides a two-part pointing hand by writing one opacity to the materials of both
 * parts. SetPointer and SetRing have to come before WearSkins, which makes materials just for the
 * parts already set; until then opacity writes reach nothing and Opacity returns 0. The fades are
 * coroutines that advance by frame time and call back when they end.
 */
#include "game/hand/TutorialHand.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/hand/HandSkin.h"

namespace game {

void TutorialHand::SetPointer(engine::SpriteRenderer* pointer) {
  pointer_ = engine::Handle<engine::SpriteRenderer>(pointer);
}

engine::SpriteRenderer* TutorialHand::Pointer() const {
  return pointer_.get();
}

void TutorialHand::SetRing(engine::SpriteRenderer* ring) {
  ring_ = engine::Handle<engine::SpriteRenderer>(ring);
}

engine::SpriteRenderer* TutorialHand::Ring() const {
  return ring_.get();
}

void TutorialHand::WearSkins(std::span<const std::shared_ptr<engine::Texture>> skins) {
  // Cleared first, so that a part that is gone leaves an empty slot and not its old material.
  handMaterial_ = {};
  if (engine::SpriteRenderer* pointer = pointer_.get()) {
    handMaterial_[0] = HandSkin::Dress(*pointer, skins, HandPose::TutorialPointer);
  }
  if (engine::SpriteRenderer* ring = ring_.get()) {
    handMaterial_[1] = engine::Material::Create();
    ring->setMaterial(handMaterial_[1]);
  }
}

float TutorialHand::Opacity() const {
  return handMaterial_[0] ? handMaterial_[0]->GetFloat(engine::Material::OPACITY, 1.0f) : 0.0f;
}

void TutorialHand::SetOpacity(float opacity) {
  for (const auto& material : handMaterial_) {
    if (material) material->SetFloat(engine::Material::OPACITY, opacity);
  }
}

void TutorialHand::SetupTutHand(const glm::vec3& position) {
  // A fade still running would write over the zero opacity set below.
  StopAllCoroutines();
  transform().setPosition(position);
  gameObject().SetActive(true);
  SetOpacity(0.0f);
}

void TutorialHand::FadeIn(std::function<void()> callback) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  StartCoroutine(FadeInRoutine(std::move(callback)));
}

void TutorialHand::FadeOut(float delay, std::function<void()> callback) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  StartCoroutine(FadeOutRoutine(delay, std::move(callback)));
}

engine::Routine TutorialHand::FadeInRoutine(std::function<void()> callback) {
  SetOpacity(0.0f);
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += world().time().deltaTime;
    // After 0.1 s of the 0.25 s the opacity is 0.4. The cap makes the last write exactly 1,
    // however long the final frame was.
    const float opacity = std::min(elapsed / FADE_IN_SECONDS, 1.0f);
    SetOpacity(opacity);
    if (opacity >= 1.0f) break;
  }
  if (callback) callback();
}

engine::Routine TutorialHand::FadeOutRoutine(float delay, std::function<void()> callback) {
  // A delay of zero or less skips the wait, but the first change still comes a frame later.
  if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::NextFrame();
    elapsed += world().time().deltaTime;
    const float progress = std::min(elapsed / FADE_OUT_SECONDS, 1.0f);
    SetOpacity(1.0f - progress);
    if (progress >= 1.0f) break;
  }
  if (callback) callback();
  // The callback runs while the hand is still active; hiding comes right after it returns.
  gameObject().SetActive(false);
}

void TutorialHand::OnDisable() {
  // A fade in progress is abandoned; the routines stop on their own.
  engine::tween::Kill(gameObject());
}

}  // namespace game
