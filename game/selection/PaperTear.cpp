/*
 * Drives one paper sheet that carries a doll: it drops in, drifts and wraps round while IsMove is
 * set, then flies off or moves to the centre once a choice is made. PlayAnimation detaches the
 * doll and plays the tear, whose end event deactivates the sheet. The collider and animator are
 * looked up in Awake, so selection and tearing rely on it having run.
 */
#include "game/selection/PaperTear.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/SelectModel.h"

namespace game {

void PaperTear::SetChatBox(game::ChatBox* bubble) {
  chatBox_ = bubble;
}

ChatBox* PaperTear::ChatBox() const {
  return chatBox_.get();
}

void PaperTear::SetDollParent(engine::Transform* parent) {
  dollParent_ = engine::Handle<engine::GameObject>(parent ? &parent->gameObject() : nullptr);
}

engine::Transform* PaperTear::DollParent() const {
  engine::GameObject* parent = dollParent_.get();
  return parent ? &parent->transform() : nullptr;
}

void PaperTear::RigTear() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->setController(TearAnimation::MakeController(tear_));
  }
}

void PaperTear::SetController(SelectModel* model) {
  selectModel_ = model;
}

ModelController* PaperTear::GetModel() {
  // Taken on first use rather than on creation, so that a sheet may be given
  // its doll after the component was added. Once freed, the doll is no
  // longer a child, but it is still this sheet's doll.
  if (!model_) model_ = gameObject().GetComponentInChildren<ModelController>(true);
  return model_.get();
}

void PaperTear::Awake() {
  collider_ = GetComponent<engine::BoxCollider>();
  animator_ = GetComponent<engine::Animator>();
  if (engine::Animator* animator = animator_.get()) {
    animator->OnEvent(COMPLETE_TEAR_EVENT, [this] { OnCompleteTear(); });
  }
  glm::vec3 p = transform().position();
  p.y = START_Y;
  transform().setPosition(p);
}

void PaperTear::Start() {
  // Sheet 0 drops at once, sheet 3 after three staggers.
  engine::tween::MoveY(transform(), SLIDE_Y, DROP_SECONDS)
      .SetDelay(static_cast<float>(index_) * DROP_STAGGER);
}

void PaperTear::Update() {
  if (!IsMove) return;
  engine::Transform& t = transform();
  const float dt = world().time().deltaTime;
  t.Translate(t.right() * (MOVE_SPEED * dt));
  if (t.position().x < WRAP_X) {
    t.setPosition(WRAP_TO);
    isShowTut_ = true;
  }
  // The position is read again because the wrap may have changed it. A wrap arms the flag and the
  // first frame with x below 0 spends it, so the owner is told once per round, not every frame.
  if (t.position().x < 0.0f && isShowTut_) {
    isShowTut_ = false;
    if (SelectModel* owner = selectModel_.get()) owner->SetActiveTutorial(index_);
  }
}

void PaperTear::OnDisable() {
  engine::tween::Kill(gameObject());
}

void PaperTear::OnSelected(bool isSelected, HandController* hand) {
  IsMove = false;
  if (engine::BoxCollider* collider = collider_.get()) collider->setEnabled(false);
  // Ends a drop still under way, which would pull the height against the new tween.
  engine::tween::Kill(gameObject());
  engine::Transform& t = transform();
  if (!isSelected) {
    engine::tween::MoveY(t, FLY_OFF_Y, FLY_OFF_SECONDS).SetEase(engine::Ease::InOutCubic);
    return;
  }
  // The hand gets the place where the sheet is now; the move to the centre starts only after
  // CENTRE_DELAY.
  if (hand) hand->SelectModel(t.position() + HAND_TAP_OFFSET);
  engine::tween::Move(t, CENTRE_POS, CENTRE_SECONDS).SetDelay(CENTRE_DELAY);
  engine::tween::Scale(t, Configs::MODEL_SCALE, CENTRE_SECONDS).SetDelay(CENTRE_DELAY);
}

void PaperTear::PlayAnimation() {
  isTorn_ = true;
  if (ModelController* model = GetModel()) {
    engine::Transform& doll = model->transform();
    // The doll must leave the sheet before the tear ends, or OnCompleteTear would hide it too.
    // Without a parent, the local turn and scale set below are also its world ones.
    doll.SetParent(nullptr, true);
    doll.SetAsLastSibling();
    doll.setPosition(FREED_DOLL_POS);
    // Upright and facing the camera, whatever turn the sheet had.
    doll.setLocalEulerAngles(glm::vec3(0.0f));
    doll.setLocalScale(Configs::MODEL_SCALE_SELECTED + Configs::MODEL_SCALE_BONUS);
  }
  if (engine::Animator* animator = animator_.get()) animator->Play(SWIPE_PAPER);
}

void PaperTear::ResetAnimation() {
  engine::Animator* animator = animator_.get();
  if (!animator) return;
  animator->Play(SWIPE_PAPER, 0, 0.0f);
  // Puts the tear's first frame on the sheet at once; otherwise the switch to IDLE would come
  // before that pose was applied.
  animator->Evaluate();
  // Back to the resting state, which moves nothing, so the first frame stays
  // on screen instead of the tear playing on.
  animator->Play(IDLE);
}

void PaperTear::OnCompleteTear() {
  gameObject().SetActive(false);
}

}  // namespace game
