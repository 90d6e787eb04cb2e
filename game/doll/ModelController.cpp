/*
 * Runs a doll's outfit and her photos. EquipItem and UnequipItem keep the slots, the default
 * items, the bare arms and totalEquipped_ in step and report the count to the book, while
 * EquipClone and EquipMakeup fill the same slots with copies and do not add to the count.
 * EquipItem and EquipClone record the new item before calling CheckConflict, which works from what
 * the slots hold. Photos pass through RenderPhoto, called from coroutines that wait for the end of
 * a frame. Slots must be set up first, since nothing can be worn without an anchor.
 */
#include "game/doll/ModelController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/RenderLayers.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/doll/OutfitScore.h"
#include "game/services/RemoteVariables.h"
#include "game/services/VM_Data.h"
#include "game/wardrobe/IFashionBook.h"
#include "game/wardrobe/ItemCopy.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"

namespace game {
namespace {

using SLOT_ID = Configs::SLOT_ID;

int IndexOf(SLOT_ID id) {
  return static_cast<int>(id);
}

}  // namespace

// --- Authoring --------------------------------------------------------------------------

void ModelController::SetSlot(SLOT_ID id, SlotData slot) {
  // Replaces the whole slot record, so it belongs to setup, before anything is worn there.
  SlotOf(id) = std::move(slot);
}

void ModelController::SetModel(engine::SpriteRenderer* body) {
  model_ = engine::Handle<engine::SpriteRenderer>(body);
}

void ModelController::SetPreviewBattle(engine::SpriteRenderer* preview) {
  battlePreview_.SetRenderer(preview);
}

void ModelController::SetCam(engine::Camera* camera) {
  cam_ = engine::Handle<engine::Camera>(camera);
  // Without a camera the stored framing is left alone; RenderPhoto reports failure in that case.
  if (camera == nullptr) return;
  camera->setEnabled(false);
  // The framing is authored for the doll at scale 1; photos keep it at any
  // stage scale.
  const float scale = std::abs(transform().lossyScale().y);
  // Keeps the half height per unit of doll scale, which FramePhotoCamera multiplies back. A size
  // of 10.24 set at scale 1 stays 10.24 here and becomes 15.36 for a doll at 1.5. The absolute
  // value allows for a mirrored doll, and a scale of zero counts as 1 to avoid dividing by it.
  photoHalfHeight_ = camera->orthographicSize() / (scale > 0.0f ? scale : 1.0f);
}

void ModelController::SetTargetTexture(std::shared_ptr<engine::RenderTexture> texture) {
  target_ = std::move(texture);
}

void ModelController::SetupBook(IFashionBook* book) {
  // The handle holds a Component, so the interface is cast across to it here and back in
  // CurrentBook. A null book, or one that is not a component, is stored as no book.
  currentBook_ = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(book));
}

IFashionBook* ModelController::CurrentBook() const {
  return dynamic_cast<IFashionBook*>(currentBook_.get());
}

// --- Properties ---------------------------------------------------------------------------

engine::SpriteRenderer* ModelController::EyeLash() const {
  // Reads the slot's default item, not a worn one, so the result is the doll's own lashes even
  // while others cover them.
  engine::GameObject* lashes = Slot(SLOT_ID::EYELASH).DefaultItem();
  return lashes ? lashes->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::GameObject* ModelController::GetHand() const {
  return Slot(SLOT_ID::HAND).SlotObject();
}

const SlotData& ModelController::Slot(SLOT_ID id) const {
  return slotsData_[static_cast<size_t>(id)];
}

// --- Lifecycle ------------------------------------------------------------------------------

void ModelController::Start() {
  // Counting starts from zero here, so items should be equipped only after the doll has started.
  totalEquipped_ = 0;
  const bool lipsScale = VM_Data::GetBoolData(remote::LIPS_SCALE);
  if (engine::Transform* lips = Slot(SLOT_ID::LIPS).Slot(); lips && !lipsScale) {
    // The anchor is scaled, not an item, so the default lips and any worn on top shrink alike.
    // EquipItem resets only the item's own scale and leaves this in effect.
    lips->setLocalScale(SMALL_LIPS_SCALE);
  }
}

void ModelController::OnDisable() {
  engine::tween::Kill(gameObject());
}

// --- Dressing ---------------------------------------------------------------------------------

void ModelController::SetDefaultVisible(SLOT_ID id, bool visible) {
  // Affects the default alone; a worn item in the same slot stays visible.
  if (engine::GameObject* item = Slot(id).DefaultItem()) item->SetActive(visible);
}

void ModelController::SetSlotObjectVisible(SLOT_ID id, bool visible) {
  // Switches the whole anchor, so both the default and the worn item below it appear or vanish
  // together.
  if (engine::GameObject* slot = Slot(id).SlotObject()) slot->SetActive(visible);
}

void ModelController::EquipItem(ItemWearable& item) {
  SlotData& slot = SlotOf(item.SlotID());
  engine::Transform* anchor = slot.Slot();
  // Tested before the item is touched, so on failure it keeps its parent and its state.
  if (anchor == nullptr) {
    spdlog::warn("Doll '{}' has no slot {} for '{}'", name(), IndexOf(item.SlotID()), item.name());
    return;
  }
  // The item is the doll's now: what the hand was doing with it (growing it
  // on the way) must not carry on.
  engine::tween::Kill(item.gameObject());
  // The item takes on the anchor's space instead of keeping its world pose; the next two lines
  // clear the rotation and scale it had on its way here.
  item.transform().SetParent(anchor, /*worldPositionStays=*/false);
  item.transform().setLocalEulerAngles(glm::vec3(0.0f));
  item.transform().setLocalScale(1.0f);
  // Tops are drawn with the arms inside them.
  if (item.SlotID() == SLOT_ID::UPPER) SetSlotObjectVisible(SLOT_ID::HAND, false);
  item.SetupEquipped(slot.BaseIndex());

  // The previous item leaves the count before the new one joins it: with 3 worn, a swap goes 3, 2,
  // 3. Putting the same item on again also ends at 3, but it must not be dropped, as it is already
  // parented here.
  if (ItemWearable* previous = slot.Item()) {
    if (previous != &item) previous->DropItem();
    --totalEquipped_;
  }
  // Recorded before CheckConflict on purpose. If a skirt pushes off a dress, UnequipItem asks
  // whether LOWER is empty before showing its default, and it has to find the new skirt there.
  slot.SetItem(&item);
  item.OnEquipItem();
  CheckConflict(slot);

  // The defaults are hidden after the conflicts are settled, because UnequipItem shows the default
  // of each slot it empties. A dress that pushes off a skirt would otherwise leave the LOWER
  // default showing under it.
  SetDefaultVisible(item.SlotID(), false);
  ++totalEquipped_;
  if (item.SlotID() == SLOT_ID::INSHIRT && item.IsDress()) SetDefaultVisible(SLOT_ID::LOWER, false);

  // The final count goes out here. Conflicts may already have reported a lower one: with 3 worn, a
  // dress that replaces a skirt sends 2 from UnequipItem and then 3.
  CheckProgression();
  Utils::Vibrate();
  if (IFashionBook* book = FindActiveFashionBook(world())) book->SetClickItem(true);
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowDollSparklingBox(transform().position());
  }
  ShowComment();
}

void ModelController::ShowComment() {
  const int draw = world().random().Range(0, COMMENT_DRAWS);
  IFashionBook* book = CurrentBook();
  // Draws 0 to 6 pass and 7 to 9 do not. The number is drawn before the book is checked, so each
  // call uses up one random value whether or not a comment can be shown.
  if (draw > COMMENT_MAX_DRAW || book == nullptr || !book->IsEnableChatBox()) return;
  // A new wiggle starts from where the doll rests, not from inside the last one.
  // Only the wiggle: the level may be moving or scaling the doll meanwhile.
  shake_.Complete();
  shake_ = engine::tween::ShakeRotation(transform(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                        SHAKE_RANDOMNESS, /*fadeOut=*/true);
  book->ShowChatBox();
}

// Reverses EquipItem: the item is dropped, the slot emptied, its default shown again and the new
// count sent to the book. CheckConflict also uses it for items that are not clones.
void ModelController::UnequipItem(ItemWearable& item) {
  SlotData& slot = SlotOf(item.SlotID());
  if (slot.Item() != &item) return;  // not worn here: nothing to take off
  if (item.SlotID() == SLOT_ID::UPPER) SetSlotObjectVisible(SLOT_ID::HAND, true);
  if (item.SlotID() == SLOT_ID::INSHIRT) {
    // The lower default returns only if no other garment is worn on LOWER; otherwise it would show
    // beneath that garment.
    SetDefaultVisible(SLOT_ID::LOWER, Slot(SLOT_ID::LOWER).Item() == nullptr);
  }
  item.DropItem();
  slot.SetItem(nullptr);
  SetDefaultVisible(item.SlotID(), true);
  --totalEquipped_;
  CheckProgression();
}

// Compares the item in `slot` with each other slot's item, and the one in `slot` wins. Does
// nothing for an empty slot, so the new item has to be stored first.
void ModelController::CheckConflict(const SlotData& slot) {
  ItemWearable* worn = slot.Item();
  if (worn == nullptr) return;
  for (SlotData& other : slotsData_) {
    if (&other == &slot) continue;
    ItemWearable* item = other.Item();
    if (item == nullptr || item == worn) continue;
    // Both items are asked, so a conflict declared by just one of them is enough.
    if (!worn->CheckIfConflict(item->SlotID()) && !item->CheckIfConflict(worn->SlotID())) continue;
    // A clone was made for this doll and is destroyed, and the count is left alone because
    // EquipClone never added it. The slot is cleared first so that it does not keep pointing at a
    // destroyed item.
    if (item->IsClone()) {
      other.SetItem(nullptr);
      engine::Destroy(item->gameObject());
    } else {
      UnequipItem(*item);
    }
  }
}

void ModelController::CheckProgression() {
  if (IFashionBook* book = CurrentBook()) book->CheckEnableContinue(totalEquipped_);
}

// Leaves `item` itself where it is and wears a copy. Unlike EquipItem it sends no count to the
// book and triggers no comment, vibration or sparkle. Returns null, with no copy made, when the
// doll lacks the slot.
ItemWearable* ModelController::EquipClone(ItemWearable& item, int id) {
  SlotData& slot = SlotOf(item.SlotID());
  engine::Transform* anchor = slot.Slot();
  if (anchor == nullptr) return nullptr;
  ItemWearable& copy = CopyItem(item, anchor);
  copy.SetIsClone(true);
  // A top is drawn once per doll: the copy wears this top's picture for doll
  // `id` (a copy without a picture of its own keeps none).
  if (item.SlotID() == SLOT_ID::UPPER) {
    const ItemSets* set = item.ItemSet();
    engine::SpriteRenderer* renderer = copy.Renderer();
    if (set && renderer) {
      const auto& shirts = set->GetShirts(item);
      // `id` is an index into the set's shirts: with three of them, 0 to 2 pick a variant, while
      // -1 or 3 leave the copy's sprite unchanged.
      if (id >= 0 && id < static_cast<int>(shirts.size())) {
        renderer->setSprite(shirts[static_cast<size_t>(id)]);
      }
    }
  }
  copy.transform().setLocalScale(1.0f);
  copy.SetupEquipped(slot.BaseIndex());
  Utils::SetLayer(copy.transform(), Configs::LAYER_MODEL);
  // The old item is destroyed, not dropped, and the slot is pointed at the copy straight away so
  // that CheckConflict sees the new outfit.
  if (ItemWearable* previous = slot.Item()) engine::Destroy(previous->gameObject());
  slot.SetItem(&copy);
  SetDefaultVisible(item.SlotID(), false);
  CheckConflict(slot);
  return &copy;
}

// Makeup skips the conflict check, the count and the hiding of defaults; it only swaps the layer
// in its slot. Without an anchor no copy is made and the doll's own position is returned.
glm::vec3 ModelController::EquipMakeup(ItemWearable& item, bool isFadeIn) {
  SlotData& slot = SlotOf(item.SlotID());
  engine::Transform* anchor = slot.Slot();
  if (anchor == nullptr) return transform().position();
  ItemWearable& copy = CopyItem(item, anchor);
  copy.SetIsClone(true);
  copy.SetupMakeup(slot.BaseIndex(), isFadeIn);
  Utils::SetLayer(copy.transform(), Configs::LAYER_MODEL);
  if (ItemWearable* previous = slot.Item()) {
    if (isFadeIn) {
      // While the new layer fades in, the old one stays to fade out, though the slot will no
      // longer refer to it. Without a fade it is destroyed at once.
      previous->DoFade(false);
    } else {
      engine::Destroy(previous->gameObject());
    }
  }
  slot.SetItem(&copy);
  return anchor->position();
}

// --- Places
// ---------------------------------------------------------------------------------------

glm::vec3 ModelController::GetSlotPos(const ItemWearable& item) const {
  engine::Transform* anchor = Slot(item.SlotID()).Slot();
  return anchor ? anchor->position() : transform().position();
}

glm::vec3 ModelController::GetItemTargetPosition(const ItemWearable& item) const {
  engine::Transform* anchor = Slot(item.SlotID()).Slot();
  const glm::vec3 slotLocal = anchor ? anchor->localPosition() : glm::vec3(0.0f);
  // The anchor's position and the item's offset are added in doll space and then taken to the
  // world, so the doll's scale applies to both. Anchor (0, 2) plus offset (0, 1) on an unrotated
  // doll at the origin with scale 1.5 gives (0, 4.5).
  return transform().TransformPoint(slotLocal + item.LocalPos());
}

// Garments are released beside or below the doll's origin (her hips), within
// EQUIP_RANGE: x0 - x on the left, or x - x0 on the right with isInverse;
// y0 - y below. Makeup goes on the face, so its release must be more than
// MAKEUP_HEIGHT above the origin.
bool ModelController::CheckInEquipRange(const glm::vec3& position, bool isInverse) const {
  const float x0 = transform().position().x;
  // The distance is signed and has no lower bound. With the doll at x = 0 and isInverse false, -13
  // is accepted and -14 refused, while a point on the right gives a negative distance and is
  // accepted.
  const float distance = isInverse ? position.x - x0 : x0 - position.x;
  return distance <= EQUIP_RANGE;
}

bool ModelController::CheckInEquipRangeByY(const glm::vec3& position, bool isInverse) const {
  const float y0 = transform().position().y;
  // Here isInverse selects the makeup rule. With the doll's origin at y = -3 the release must be
  // above 14; exactly 14 is refused. The garment rule below does include its limit, so 13 under
  // the origin still counts.
  if (isInverse) return position.y - y0 > MAKEUP_HEIGHT;
  return y0 - position.y <= EQUIP_RANGE;
}

// --- Battle
// -----------------------------------------------------------------------------------------

void ModelController::ShowHand(bool isShow) {
  SetSlotObjectVisible(SLOT_ID::HAND, isShow);
}

void ModelController::SetActiveHair(bool isActive) {
  SetSlotObjectVisible(SLOT_ID::HAIR, isActive);
  SetSlotObjectVisible(SLOT_ID::UPPER, isActive);
  SetSlotObjectVisible(SLOT_ID::LOWER, isActive);
}

void ModelController::SetUpPreview(bool isActive, std::shared_ptr<engine::Sprite> sprite,
                                   const glm::vec3& pos) {
  // Hair, top and bottom give way to the preview and return when it is turned off, so the two are
  // never switched on together by this call.
  SetActiveHair(!isActive);
  battlePreview_.Set(isActive, std::move(sprite), pos);
}

std::vector<ItemWearable*> ModelController::GetAllItem() {
  OutfitScore outfit = OutfitScore::Of(slotsData_);
  // BaseScore changes only here, so call this again after the outfit changes and before reading
  // the score.
  baseScore_ = outfit.score;
  return std::move(outfit.pieces);
}

// --- Photos
// ---------------------------------------------------------------------------------------------

void ModelController::FramePhotoCamera() {
  engine::Camera* camera = cam_.get();
  // A framing of zero means that SetCam has not stored one, and the camera then keeps the size it
  // has.
  if (camera == nullptr || photoHalfHeight_ <= 0.0f) return;
  camera->setOrthographicSize(photoHalfHeight_ * std::abs(transform().lossyScale().y));
}

bool ModelController::RenderPhoto(engine::RenderTexture& target) {
  engine::RenderSystem* render = world().render();
  engine::Camera* camera = cam_.get();
  if (render == nullptr || camera == nullptr) return false;
  // Done for each photo, because the doll may have been scaled since the last one.
  FramePhotoCamera();
  render->RenderCameraOnce(*camera, target);
  return true;
}

void ModelController::GetScreenShot() {
  // The coroutine dereferences target_, so a texture must exist before it starts. It is reused
  // afterwards, and a later photo draws over the same one.
  if (!target_) target_ = engine::RenderTexture::Create(PHOTO_SIZE);
  StartCoroutine(GenerateScreenShot());
}

engine::Routine ModelController::GenerateScreenShot() {
  // Drawing, reading back and handing over each wait for the end of a frame, in that order, so the
  // picture is complete before CaptureImg reads it, and the link is called only after CaptureImg
  // has run.
  co_await engine::WaitForEndOfFrame();
  if (!RenderPhoto(*target_)) spdlog::warn("Doll '{}' has no way to draw her photo", name());
  co_await engine::WaitForEndOfFrame();
  CaptureImg();
  co_await engine::WaitForEndOfFrame();
  if (links_.setModelScreenShot) links_.setModelScreenShot(target_);
}

void ModelController::CaptureImg() {
  if (!target_) return;
  engine::Image picture = target_->ReadPixels();
  // Encoded before the image is moved into the texture below; after that move `picture` can no
  // longer be relied on for its pixels.
  const std::vector<std::byte> png = picture.EncodePng();
  // The photo is only drawn (the doll house, the story): its pixels go to
  // the device and are not kept beside it.
  std::shared_ptr<engine::Texture> photo =
      engine::Texture::FromImage(std::move(picture), {.keepCpuCopy = false});
  // Always the same file: only the latest photo is kept. The photo is written
  // before the count of photographed dolls, so a kill between the two leaves
  // at worst a photo not yet counted, never a count without its photo.
  if (const std::filesystem::path file = DollPhotos::DollPhotoPath(); !file.empty()) {
    if (!engine::WriteFileAtomically(file, png)) {
      spdlog::error("The doll photo could not be written to {}", file.string());
    }
  } else {
    spdlog::info("This run keeps no files; the doll photo is not written");
  }
  UserData::SetCaptureDoll(UserData::CurrentLevel());
  if (GameManager* manager = GameManager::Instance())
    manager->dollPhotos().ConvertTextureToSprite(photo);
}

void ModelController::GetScreenShotMidStory(std::shared_ptr<engine::RenderTexture> levelRender) {
  StartCoroutine(GenerateScreenShotMidStory(std::move(levelRender)));
}

// The texture is taken by value so that the coroutine shares ownership while it waits, even if the
// caller lets go of it.
engine::Routine ModelController::GenerateScreenShotMidStory(
    std::shared_ptr<engine::RenderTexture> levelRender) {
  co_await engine::WaitForEndOfFrame();
  if (levelRender) RenderPhoto(*levelRender);
  if (!texture_) texture_ = engine::RenderTexture::Create(PHOTO_SIZE);
  // The doll is drawn a second time, into a texture of her own, so the link gets a picture even
  // when no levelRender was given. texture_ is created once and reused, so a later call draws over
  // what MidStoryTexture returned before.
  RenderPhoto(*texture_);
  co_await engine::WaitForEndOfFrame();
  if (links_.setModelScreenShotMidStory) links_.setModelScreenShotMidStory(texture_);
}

engine::SpriteRenderer* ModelController::Model() const {
  return model_.get();
}
engine::SpriteRenderer* ModelController::PreviewBattle() const {
  return battlePreview_.Renderer();
}
engine::Camera* ModelController::Cam() const {
  return cam_.get();
}

void ModelController::ShakeHead() {
  engine::GameObject& doll = gameObject();
  // Stops a running wiggle too, since both turn the same transform. That may leave the doll
  // tilted, but the sequence ends at zero rotation. It lasts 0.15 + 0.15 + 0.1 = 0.4 seconds.
  engine::tween::Kill(doll);
  engine::Transform& t = doll.transform();
  engine::tween::Sequence(doll)
      .Append(engine::tween::LocalRotate(t, HEAD_SHAKE_LEFT, HEAD_SHAKE_HALF_SECONDS))
      .Append(engine::tween::LocalRotate(t, HEAD_SHAKE_RIGHT, HEAD_SHAKE_HALF_SECONDS))
      .Append(engine::tween::LocalRotate(t, glm::vec3(0.0f), HEAD_SHAKE_SETTLE_SECONDS));
}

}  // namespace game
