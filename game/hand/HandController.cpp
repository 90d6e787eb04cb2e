/*
 * Moves the hand by tweens for scripted motions and by small steps while it follows the finger. A
 * garment's path starts in PickItem, goes through Update and CheckDrop, and ends in DropItem or
 * EquipItem, which both finish in CancelAnim. Steps are chained through tween completions, so
 * killing the hand's tweens also drops whatever was to come next. The flag interactable_ keeps
 * Update from reacting to the pointer during a motion, and itemHold_ is set from the start of a
 * fetch, not from its end. Objects the hand does not own are kept as handles and tested before
 * use.
 */
#include "game/hand/HandController.h"

#include <utility>

// ItemWearable.h and ModelController.h read these types in their inline
// accessors without including them.
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Interfaces.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/core/Utils.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandSkin.h"
#include "game/wardrobe/IFashionBook.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

// The limit itself is outside: a distance of 4.9 returns the garment to its page, 5.0 does not.
bool HandController::IsWithinDropRange(const glm::vec3& originPos, const glm::vec3& touchPos) {
  return glm::distance(originPos, touchPos) < DROP_THRESHOLD;
}

ItemWearable* HandController::ItemHold() const {
  return itemHold_.get();
}

engine::Animator* HandController::Animator() const {
  return animator_.get();
}

engine::GameObject* HandController::Backdrop() const {
  return backdrop_.get();
}

engine::GameObject* HandController::ModelScreenShot() const {
  return modelScreenShot_.get();
}

void HandController::SetAnimator(engine::Animator* animator) {
  animator_ = engine::Handle<engine::Animator>(animator);
}

void HandController::SetBackdrop(engine::GameObject* backdrop) {
  backdrop_ = engine::Handle<engine::GameObject>(backdrop);
}

void HandController::SetPose(engine::SpriteRenderer* pose) {
  pose_ = engine::Handle<engine::SpriteRenderer>(pose);
}

engine::SpriteRenderer* HandController::Pose() const {
  return pose_.get();
}

void HandController::SetCamera(engine::Camera* camera) {
  camera_ = engine::Handle<engine::Camera>(camera);
}

void HandController::WearSkins(std::span<const std::shared_ptr<engine::Texture>> skins,
                               std::shared_ptr<const engine::AnimatorController> animations) {
  if (engine::SpriteRenderer* pose = pose_.get()) HandSkin::Dress(*pose, skins, HandPose::Idle);
  engine::Animator* animator = animator_.get();
  if (animator == nullptr) return;
  // The resolver replaces the previous one even when no new animations come along; a null
  // controller leaves the animator with the one it has.
  animator->binders().setSpriteResolver(HandSkin::PoseResolver(skins));
  if (animations) animator->setController(std::move(animations));
}

// Starts the hand at rest and deaf to the pointer; EnableHand has to be called before presses
// count.
void HandController::Awake() {
  transform().setLocalPosition(DEFAULT_POS);
  ShowBackdrop(false);
  itemHold_.reset();
  isHold_ = false;
  interactable_ = false;
}

void HandController::OnDestroy() {
  // The completions capture this, so none may be left to run after the component is gone.
  StopTweens();
}

void HandController::Update() {
  if (!interactable_) return;
  const engine::Input& input = world().input();
  if (input.GetMouseButtonDown(0) && !IsPopupShown() && !Utils::IsOverUI()) isHold_ = true;
  // The release is handled before the drag below. CheckDrop clears isHold_ when it acts, so the
  // same frame does not also step the hand towards the finger against the tween just started.
  if (input.GetMouseButtonUp(0)) CheckDrop();
  if (isHold_ && itemHold_) GetTouchPos();
}

// --- Garments -------------------------------------------------------------------

void HandController::EnableHand() {
  interactable_ = true;
  isEnableDrop_ = true;
}

void HandController::DisableHand() {
  interactable_ = false;
  isHold_ = false;
  // A fetch under way counts as held and is cancelled too, so its completion cannot switch
  // interactable_ back on. With nothing held, the hand's current motion is left alone.
  if (itemHold_) CancelAnim();
}

void HandController::PickItem(ItemWearable& item) {
  // Because itemHold_ is filled at once, a second pick during the flight is ignored as well.
  if (itemHold_) return;
  PlayState(STATE_PICK);
  isHold_ = true;
  itemHold_ = engine::Handle<ItemWearable>(&item);
  StopTweens();
  ShowBackdrop(true);
  // Refreshes touchPos_ and takes one step before the flight begins. It must come after StopTweens
  // and before the tween below, which would otherwise start from the wrong place.
  GetTouchPos();
  interactable_ = false;
  isEnableDrop_ = false;
  PlaySound(Configs::SOUND_INDEX::HAND_MOVE);

  engine::Handle<ItemWearable> fetched(&item);
  // The garment's position is read once, here; the hand does not track a garment that moves during
  // the 0.3 seconds. The garment becomes a child of the hand only on arrival.
  tween::Move(transform(), item.transform().position(), PICK_SECONDS)
      .SetEase(Ease::OutSine)
      .OnComplete([this, fetched] {
        interactable_ = true;
        ShowBackdrop(true);
        if (ItemWearable* garment = fetched.get()) {
          garment->transform().SetParent(&transform(), true);
          garment->OnPickUpItem();
        }
        isEnableDrop_ = true;
      });
}

void HandController::CancelPick() {
  // Cleared before CancelAnim, which would otherwise call DropItem on a garment that was never
  // picked up.
  itemHold_.reset();
  isHold_ = false;
  isEnableDrop_ = true;
  CancelAnim();
  interactable_ = true;
}

void HandController::CheckDrop() {
  if (IsPopupShown() || Utils::IsOverUI()) return;
  isHold_ = false;
  ItemWearable* item = itemHold_.get();
  if (item == nullptr) {
    CancelAnim();
    return;
  }
  // The finger's last hit is compared, not the hand's position, because the hand lags behind. The
  // page is tested before the doll, so it wins where both ranges overlap.
  if (IsWithinDropRange(item->OriginPos(), touchPos_) && isEnableDrop_) {
    DropItem();
    return;
  }
  if (ModelController* model = GetModel(); model && model->CheckInEquipRangeByY(touchPos_, false)) {
    EquipItem();
  }
  // Otherwise the garment stays in the hand; the next press drags it on.
}

// Flies the garment back to its page. It stays in itemHold_ during the flight, and CancelAnim then
// lets go of it and sends the hand home.
void HandController::DropItem() {
  ItemWearable* item = itemHold_.get();
  if (item == nullptr) return;
  interactable_ = false;
  if (IFashionBook* book = FindActiveFashionBook(world())) book->SetClickItem(true);
  tween::Scale(item->transform(), item->Scale(), PUT_SECONDS);
  PlayState(STATE_RELEASE);
  // Must come before the move below, or it would kill the new tween along with the old ones.
  StopTweens();
  tween::Move(transform(), item->OriginPos(), PUT_SECONDS).OnComplete([this] {
    interactable_ = true;
    CancelAnim();
  });
}

void HandController::EquipItem() {
  ItemWearable* item = itemHold_.get();
  ModelController* model = GetModel();
  if (item == nullptr || model == nullptr) return;
  interactable_ = false;
  tween::Scale(item->transform(), HELD_ITEM_SCALE, PUT_SECONDS);
  PlayState(STATE_RELEASE);
  StopTweens();
  // The doll may disappear during the 0.25 seconds of the flight, so the completion asks a handle
  // and not the raw pointer.
  engine::Handle<ModelController> doll(model);
  tween::Move(transform(), model->GetItemTargetPosition(*item), PUT_SECONDS)
      .OnComplete([this, doll] {
        ItemWearable* garment = itemHold_.get();
        if (ModelController* target = doll.get(); target && garment) target->EquipItem(*garment);
        // Cleared before CancelAnim, which would otherwise call DropItem on the garment just put
        // on the doll.
        itemHold_.reset();
        interactable_ = true;
        CancelAnim();
      });
}

void HandController::CancelAnim() {
  isHold_ = false;
  PlayState(STATE_RELEASE);
  StopTweens();
  // HAND_OUT_SPEED is a duration: the way home takes half a second from any distance.
  tween::LocalMove(transform(), DEFAULT_POS, HAND_OUT_SPEED);
  if (ItemWearable* item = itemHold_.get()) item->DropItem();
  itemHold_.reset();
  ShowBackdrop(false);
  isEnableDrop_ = true;
}

// Null when the link is not set, or when there is no current doll; callers have to check.
ModelController* HandController::GetModel() const {
  return links_.currentModel ? links_.currentModel() : nullptr;
}

// --- Following the finger ---------------------------------------------------------

bool HandController::CastTouchRay() {
  engine::Camera* camera = camera_.get();
  if (camera == nullptr) return false;
  const glm::vec2 pointer = world().input().mousePosition();
  // The mask has one bit set for the touch layer: layer 12 gives 4096. Other colliders in front of
  // the surface are therefore not hit.
  const auto hit = engine::physics::Raycast(world(), camera->ScreenPointToRay(pointer),
                                            TOUCH_RAY_LENGTH, 1 << touchLayer_);
  if (!hit) return false;
  touchPos_ = hit->point;
  return true;
}

void HandController::StepTowards(const glm::vec3& target) {
  const glm::vec3 position = transform().position();
  const float distance = glm::distance(position, target);
  if (distance <= 0.0f) return;
  // The distance cancels out, leaving a fixed share of the way: from 10 units off, one call moves
  // 1.75 and leaves 8.25, the next moves about 1.44. The early return above avoids dividing by
  // zero.
  transform().setPosition(position + (target - position) / distance * (distance * HAND_SPEED));
}

void HandController::GetTouchPos() {
  if (CastTouchRay()) DragHand();
}

void HandController::DragHand() {
  StepTowards(touchPos_);
  PlayState(STATE_PICK);
}

void HandController::ScriptedDrag() {
  if (CastTouchRay()) StepTowards(touchPos_);
}

// --- Makeup, selection, photo -------------------------------------------------------

void HandController::PickMakeup(IMakeup& item, float scale, float rotation,
                                std::function<void()> callback) {
  interactable_ = false;
  engine::Transform& tool = item.GetTransform();
  // Stops the tool's own motion first, so that the grip point worked out below stays valid during
  // the flight.
  tween::Kill(tool.gameObject());
  PlayState(STATE_PICK);
  StopTweens();
  engine::Handle<engine::GameObject> toolObject(&tool.gameObject());
  const glm::vec3 grip = tool.position() + glm::vec3(TOOL_GRIP_OFFSET_X, 0.0f, 0.0f);
  // The callback runs when the tool has reached its scale, 0.5 + 0.25 = 0.75 seconds after the
  // call. It does not run if the tool is gone on arrival or the flight is killed. Control is not
  // given back here: interactable_ stays false.
  tween::Move(transform(), grip, FETCH_TOOL_SECONDS)
      .SetEase(Ease::OutSine)
      .OnComplete([this, toolObject, scale, rotation, callback = std::move(callback)] {
        ShowBackdrop(true);
        engine::GameObject* held = toolObject.get();
        if (held == nullptr) return;
        held->transform().SetParent(&transform(), true);
        Utils::SetLayer(held->transform(), Configs::LAYER_3D_OVERLAY);
        tween::LocalRotate(held->transform(), {0.0f, 0.0f, rotation}, TOOL_GRIP_SECONDS);
        tween::Scale(held->transform(), scale, TOOL_GRIP_SECONDS).OnComplete(callback);
      });
}

void HandController::SelectModel(const glm::vec3& modelPos) {
  // A scripted move, like the photo and the makeup tools: a release must not
  // end it.
  interactable_ = false;
  if (engine::Animator* animator = animator_.get()) {
    animator->setSpeed(ANIM_SPEED);
    animator->Play(STATE_CLICK);
  }
  StopTweens();
  // The whole trip takes 2.5 seconds: 0.5 to the doll, 1.0 to a point lower down, then 0.5
  // sideways and 0.5 down in EndDragSelect. Each leg starts in the completion of the one before,
  // so one StopTweens ends them all.
  tween::Move(transform(), modelPos, 0.5f).OnComplete([this] {
    tween::Move(transform(), {-1.0f, -4.5f, 0.0f}, 1.0f).OnComplete([this] { EndDragSelect(); });
  });
}

void HandController::EndDragSelect() {
  StopTweens();
  tween::MoveX(transform(), 28.0f, 0.5f).OnComplete([this] {
    tween::MoveY(transform(), -50.0f, 0.5f).OnComplete([this] { PlayState(STATE_IDLE); });
  });
}

void HandController::ScriptedPick(engine::GameObject& photo) {
  interactable_ = false;
  PlayState(STATE_PICK);
  StopTweens();
  // Kept as a member and not only captured, because ScaleModel resizes the photo later through it.
  modelScreenShot_ = engine::Handle<engine::GameObject>(&photo);
  tween::Move(transform(), photo.transform().position(), PHOTO_FETCH_SECONDS)
      .SetEase(Ease::OutSine)
      .OnComplete([this] {
        engine::GameObject* held = modelScreenShot_.get();
        if (held == nullptr) return;
        held->transform().SetParent(&transform(), true);
        Utils::SetLayer(held->transform(), Configs::LAYER_3D_OVERLAY);
        // Centres the photo on the hand, so that the wiggle carries both together.
        held->transform().setLocalPosition(glm::vec3(0.0f));
        tween::Scale(held->transform(), 1.0f, PHOTO_GRIP_SECONDS);
        StartJiggling();
      });
}

void HandController::StartJiggling() {
  StopTweens();
  JiggleTo(0);
}

void HandController::JiggleTo(int index) {
  PlaySound(Configs::SOUND_INDEX::HAND_JIGGLE);
  // Each hop starts the other one, since 1 - index turns 0 into 1 and 1 into 0; the hand swings
  // between x = -1 and x = 1, with a sound per hop, until its tweens are killed. The index must be
  // 0 or 1.
  tween::Jump(transform(), jiggle_[index], JIGGLE_HEIGHT, 1, JIGGLE_SECONDS)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, index] { JiggleTo(1 - index); });
}

// Ends a wiggle by killing its tween, then moves the hand and resizes the photo over the same
// duration. Without a photo only the hand moves.
void HandController::MoveHand(const glm::vec3& pos, float duration, float scale,
                              std::function<void()> callback) {
  StopTweens();
  ScaleModel(duration, scale);
  tween::Move(transform(), pos, duration).SetEase(Ease::InOutSine).OnComplete(std::move(callback));
}

void HandController::ScaleModel(float duration, float scale) {
  if (engine::GameObject* photo = modelScreenShot_.get()) {
    tween::Scale(photo->transform(), scale, duration);
  }
}

// --- Helpers --------------------------------------------------------------------------

bool HandController::IsPopupShown() const {
  // With no link set, no popup counts as shown, so the hand keeps answering presses.
  return links_.isPopupShown && links_.isPopupShown();
}

void HandController::PlaySound(Configs::SOUND_INDEX sound) const {
  if (links_.playSound) links_.playSound(sound);
}

void HandController::PlayState(std::string_view state) {
  engine::Animator* animator = animator_.get();
  if (animator == nullptr || animator->IsInState(state)) return;
  animator->Play(state);
}

void HandController::ShowBackdrop(bool show) {
  if (engine::GameObject* backdrop = backdrop_.get()) backdrop->SetActive(show);
}

void HandController::StopTweens() {
  tween::Kill(gameObject());
}

}  // namespace game
