#include "game/book/FlipMechanic.h"

#include "engine/animation/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"

namespace game {

void FlipMechanic::Setup(Parts parts) {
  rootSkeleton_ = parts.rootSkeleton
                      ? engine::Handle<engine::GameObject>(&parts.rootSkeleton->gameObject())
                      : engine::Handle<engine::GameObject>();
  pageMaterial_ = std::move(parts.pageMaterial);
  animator_ = engine::Handle<engine::Animator>(parts.animator);
}

engine::Animator* FlipMechanic::Animator() const {
  return animator_.get();
}

engine::Transform* FlipMechanic::RootSkeleton() const {
  engine::GameObject* root = rootSkeleton_.get();
  return root ? &root->transform() : nullptr;
}

const std::shared_ptr<engine::Material>& FlipMechanic::PageMaterial(int index) const {
  return pageMaterial_.at(static_cast<size_t>(index));
}

void FlipMechanic::SetTexture(int index, std::shared_ptr<engine::Texture> texture) {
  if (index < 0 || index >= static_cast<int>(pageMaterial_.size())) return;
  if (const auto& material = pageMaterial_[static_cast<size_t>(index)]) {
    material->SetTexture(engine::Material::MAIN_TEX, std::move(texture));
  }
}

void FlipMechanic::Start() {
  // The sheet is shown only while it turns.
  if (!isFlipping_) ShowSheet(false);
}

void FlipMechanic::OnDisable() {
  // The turn's routine stops with the component; the sheet must not be left
  // standing half-way.
  isFlipping_ = false;
  ShowSheet(false);
}

void FlipMechanic::DoFlip(bool isNext, std::function<void()> callBack) {
  if (isFlipping_) return;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  ShowSheet(true);
  if (engine::Transform* root = RootSkeleton()) {
    root->setLocalEulerAngles({0.0f, ROOT_ANGLE[isNext ? 1 : 0], 0.0f});
  }
  if (engine::Animator* animator = animator_.get()) {
    animator->Play(isNext ? STATE_NEXT_PAGE : STATE_PREV_PAGE);
    animator->Evaluate();
  }
  isFlipping_ = true;
  StartCoroutine(Turn(std::move(callBack)));
}

void FlipMechanic::Stop() {
  StopAllCoroutines();
  isFlipping_ = false;
  ShowSheet(false);
}

engine::Routine FlipMechanic::Turn(std::function<void()> callBack) {
  co_await engine::WaitForSeconds(FLIP_SECONDS);
  isFlipping_ = false;
  if (callBack) callBack();
  // A callback may already have started the next turn.
  if (!isFlipping_) ShowSheet(false);
}

void FlipMechanic::ShowSheet(bool show) {
  if (engine::Animator* animator = animator_.get()) animator->gameObject().SetActive(show);
}

}  // namespace game
