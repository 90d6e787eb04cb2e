/*
 * Runs one turn of the sheet at a time, with isFlipping_ as the lock that DoFlip, Turn, Stop and
 * OnDisable share. The setters only store handles; Rig then fits pivots, materials and clips to
 * whatever parts are set by then, so it has to come after them. DoFlip shows and poses the sheet,
 * starts the clip and leaves the Turn coroutine to wait out the time, release the lock and report
 * back.
 */
#include "game/book/FlipMechanic.h"

#include "engine/animation/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/book/FlipAnimations.h"

namespace game {

namespace {

// A null transform gives an empty handle, which Face and RootSkeleton hand back as null.
engine::Handle<engine::GameObject> OwnerOf(engine::Transform* transform) {
  return engine::Handle<engine::GameObject>(transform ? &transform->gameObject() : nullptr);
}

}  // namespace

void FlipMechanic::SetRootSkeleton(engine::Transform* root) {
  rootSkeleton_ = OwnerOf(root);
}

void FlipMechanic::SetAnimator(engine::Animator* animator) {
  animator_ = engine::Handle<engine::Animator>(animator);
}

void FlipMechanic::SetFace(int index, engine::Transform* face) {
  faces_.at(static_cast<size_t>(index)) = OwnerOf(face);
}

engine::Transform* FlipMechanic::Face(int index) const {
  engine::GameObject* face = faces_.at(static_cast<size_t>(index)).get();
  return face ? &face->transform() : nullptr;
}

void FlipMechanic::SetFacePicture(int index, engine::SpriteRenderer* picture) {
  facePictures_.at(static_cast<size_t>(index)) = engine::Handle<engine::SpriteRenderer>(picture);
}

engine::SpriteRenderer* FlipMechanic::FacePicture(int index) const {
  return facePictures_.at(static_cast<size_t>(index)).get();
}

void FlipMechanic::Rig() {
  for (size_t i = 0; i < 2; ++i) {
    // The drawings are the book's own (pivot in their middle); on the sheet
    // they turn about the spine.
    if (engine::GameObject* face = faces_[i].get()) {
      for (engine::SpriteRenderer* drawing :
           face->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const std::shared_ptr<engine::Sprite>& sprite = drawing->sprite();
        if (!sprite) continue;
        // Only the pivot changes: texture, rect and scale are carried over into a new sprite.
        drawing->setSprite(engine::Sprite::Create(sprite->texture(), sprite->rect(), FACE_PIVOTS[i],
                                                  sprite->pixelsPerUnit()));
      }
    }
    // Made even for a face without a picture, so PageMaterial is set after Rig; a second Rig
    // replaces both materials and the textures put on them.
    pageMaterial_[i] = engine::Material::Create();
    if (engine::SpriteRenderer* picture = facePictures_[i].get()) {
      picture->setMaterial(pageMaterial_[i]);
    }
  }
  if (engine::Animator* animator = animator_.get()) {
    animator->setController(FlipAnimations::MakeController());
  }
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
  // Until Rig has run there is no material, and the texture is dropped.
  if (const auto& material = pageMaterial_[static_cast<size_t>(index)]) {
    material->SetTexture(engine::Material::MAIN_TEX, std::move(texture));
  }
}

void FlipMechanic::Start() {
  // The sheet is shown only while it turns.
  if (!isFlipping_) ShowSheet(false);
}

// Without clearing the flag here, DoFlip would refuse every later turn, as the routine that resets
// it is gone.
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
    // The same angle the clip starts from: -360 forward, ending at -180, and -180 backward, ending
    // at -360.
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
  // Released before the callback, so that the callback can itself call DoFlip; otherwise that call
  // would be ignored.
  isFlipping_ = false;
  if (callBack) callBack();
  // A callback may already have started the next turn.
  if (!isFlipping_) ShowSheet(false);
}

void FlipMechanic::ShowSheet(bool show) {
  // Switches the animator's object rather than the turner's own, which has to stay active for Turn
  // to run.
  if (engine::Animator* animator = animator_.get()) animator->gameObject().SetActive(show);
}

}  // namespace game
