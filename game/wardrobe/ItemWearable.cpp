/*
 * Carries one garment between its page, the player's hand and the doll. Awake remembers the page
 * place; PreparePage adds the silhouette and checks the lock; OnPickUpItem swaps the item for its
 * silhouette; SetupEquipped or SetupMakeup poses it on the doll; DropItem brings it back from the
 * remembered values. A change to the page asks the item set for a new page picture, which is
 * rendered at the end of the frame. Pieces are held by handles and checked at each use, so a
 * missing set, silhouette or manager makes a step fall back or do nothing. Copies, marked by
 * isClone_, get no silhouette of their own.
 */
#include "game/wardrobe/ItemWearable.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/wardrobe/IFashionBook.h"
#include "game/wardrobe/ItemPictures.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeHost.h"

namespace game {
namespace tween = engine::tween;

// --- Authoring ----------------------------------------------------------------------

void ItemWearable::SetItemSet(ItemSets* itemSet) {
  itemSet_ = engine::Handle<ItemSets>(itemSet);
}

void ItemWearable::SetAttachments(std::vector<engine::SpriteRenderer*> attachments) {
  attachments_.clear();
  for (engine::SpriteRenderer* renderer : attachments) attachments_.emplace_back(renderer);
}

// Renderers that are gone by now are left out, so the result can be shorter than the list given to
// SetAttachments.
std::vector<engine::SpriteRenderer*> ItemWearable::Attachments() const {
  std::vector<engine::SpriteRenderer*> renderers;
  for (const auto& attachment : attachments_) {
    if (engine::SpriteRenderer* renderer = attachment.get()) renderers.push_back(renderer);
  }
  return renderers;
}

void ItemWearable::InitComponent(ItemSets& set) {
  SetItemSet(&set);
  // Only a newly added box is fitted to the sprite; one that is already there keeps its size.
  if (gameObject().GetComponent<engine::BoxCollider>() == nullptr) {
    auto& collider = gameObject().AddComponent<engine::BoxCollider>();
    if (engine::SpriteRenderer* renderer = Renderer(); renderer && renderer->sprite()) {
      const glm::vec2 size = renderer->sprite()->size();
      const glm::vec2 pivot = renderer->sprite()->pivot();
      collider.setSize({size.x, size.y, 0.1f});
      collider.setCenter({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f});
    }
    collider_ = engine::Handle<engine::BoxCollider>(collider);
  }
  gameObject().setLayer(Configs::LAYER_2D);
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->setSortingLayer(SORTING_LAYER_MODEL);
  }
}

// --- Lifecycle ----------------------------------------------------------------------

void ItemWearable::Awake() {
  // What is read here is what DropItem restores, so the item must already lie in its page place,
  // under its page parent, when it wakes.
  renderer_ = engine::Handle<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  collider_ = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
  orgPos_ = transform().localPosition();
  scale_ = transform().localScale();
  if (engine::SpriteRenderer* renderer = Renderer()) pageOrder_ = renderer->sortingOrder();
  if (engine::Transform* parent = transform().parent()) {
    pageParent_ = engine::Handle<engine::GameObject>(parent->gameObject());
  }
}

void ItemWearable::Start() {
  if (isClone_) {
    // A copy of a locked page item carries its badge along; the doll's copy
    // has nothing to unlock.
    lock_.DestroyBadge();
    return;
  }
  PreparePage();
}

void ItemWearable::PreparePage() {
  // Both Start and an earlier caller may get here, but the page is prepared once. The flag is set
  // before the work, and a copy is turned away.
  if (pagePrepared_ || isClone_) return;
  pagePrepared_ = true;
  CreateSilhouette();
  CheckUnlock();
  CheckAttachment(false, Configs::LAYER_2D);
  // Read again so that DropItem returns to a scale changed since Awake.
  scale_ = transform().localScale();
}

void ItemWearable::OnDestroy() {
  // Running tweens act on this object and must not outlive it.
  tween::Kill(gameObject());
  // The silhouette lives on the page, not under the item.
  if (engine::SpriteRenderer* silhouette = silhouette_.get()) {
    engine::Destroy(silhouette->gameObject());
  }
}

// --- Properties -----------------------------------------------------------------------

glm::vec3 ItemWearable::OriginPos() const {
  // The silhouette stays on the page while the item is away, so its world position marks where the
  // item belongs. Without one the answer is the world origin.
  engine::SpriteRenderer* silhouette = silhouette_.get();
  return silhouette ? silhouette->transform().position() : glm::vec3(0.0f);
}

std::shared_ptr<engine::Sprite> ItemWearable::Preview() const {
  engine::SpriteRenderer* renderer = Renderer();
  return renderer ? renderer->sprite() : nullptr;
}

engine::SpriteRenderer* ItemWearable::Renderer() const {
  // The handle is empty before Awake, so callers such as InitComponent get the component by a
  // direct search.
  if (engine::SpriteRenderer* renderer = renderer_.get()) return renderer;
  return GetComponent<engine::SpriteRenderer>();
}

engine::BoxCollider* ItemWearable::Collider() const {
  if (engine::BoxCollider* collider = collider_.get()) return collider;
  return GetComponent<engine::BoxCollider>();
}

// --- Services ---------------------------------------------------------------------------

WardrobeHost* ItemWearable::Host() const {
  ItemSets* set = itemSet_.get();
  return set ? set->Host() : nullptr;
}

ItemPictures* ItemWearable::Pictures() const {
  ItemSets* set = itemSet_.get();
  return set ? set->Pictures() : nullptr;
}

void ItemWearable::Track(std::string_view event) const {
  if (WardrobeHost* host = Host()) host->TrackEvent(event);
}

void ItemWearable::TrackOnce(std::string_view key) const {
  // The key is both the stored mark and the event's name, so each such event is tracked at most
  // once per stored user data.
  if (UserData::CheckUniqueKey(key)) return;
  UserData::SetUniqueKey(key);
  Track(key);
}

void ItemWearable::PlaySound(Configs::SOUND_INDEX sound) const {
  // The host's sounds come first; the global manager is the stand-by, and with neither the call is
  // silent.
  if (WardrobeHost* host = Host()) {
    host->PlaySound(sound);
  } else if (SFXManager* sfx = SFXManager::Instance()) {
    sfx->PlaySound(sound);
  }
}

void ItemWearable::ShowEquipEffect() const {
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowDollEquip(transform().position());
  }
}

void ItemWearable::ShowSmallSparkle() const {
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowDollSparklingBoxSmall(transform().position());
  }
}

void ItemWearable::RenderPage() const {
  // The picture is taken at the end of the frame, so layer and visibility changes made after this
  // call in the same frame still show in it.
  if (ItemSets* set = itemSet_.get()) set->UpdateTexture();
}

void ItemWearable::SetItemLayer(int layer) {
  Utils::SetLayer(transform(), layer);
  // Attachments are reached through their own handles, so they follow the item to the new layer.
  CheckAttachment(false, layer);
}

// --- Page, hand and doll -----------------------------------------------------------------

void ItemWearable::OnPickUpItem() {
  // Does nothing if the page was prepared. Otherwise it must run before the item is moved below,
  // because the silhouette copies the item's local position.
  CreateSilhouette();
  UpdateSilhouette(true);
  RenderPage();  // the page now shows the silhouette instead of the item

  // An older tween would otherwise fight the pick-up scaling started below.
  tween::Kill(gameObject());
  // The page camera sees LAYER_2D, so leaving that layer takes the item out of the page picture
  // rendered at the end of this frame.
  SetItemLayer(Configs::LAYER_3D_OVERLAY);
  if (IFashionBook* book = FindActiveFashionBook(world())) book->SetClickItem(false);

  transform().setLocalPosition(glm::vec3(0.0f));
  // The box stays off while the item is carried; OnEquipItem or DropItem turns it on again.
  if (engine::BoxCollider* collider = Collider()) collider->setEnabled(false);
  tween::Scale(transform(), PICKED_SCALE, PICK_SECONDS);
  PlaySound(Configs::SOUND_INDEX::ITEM_PICK_UP);

  TrackOnce(Configs::KEY_FIRST_ITEM_TAKE);
}

void ItemWearable::SetupEquipped(int slotBaseIndex) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    // Set before CreateOutline, which takes its own order from this one: an offset of 2 on a base
    // of 30 gives 32 for the item and 31 for the outline of a one-piece garment.
    renderer->setSortingOrder(settings_.indexOffset + slotBaseIndex);
  }
  CreateOutline(GetSprOutLine());
  // CreateOutline puts the ring at the item's origin, so for two-part hair it is moved onto the
  // back hair afterwards.
  if (HairBackChild() != nullptr) SetPositionOutlineHairBack();
  transform().setLocalPosition(settings_.position);
  // The effect appears at the item's position, so it comes after the move to the doll place.
  if (!isClone_) ShowEquipEffect();
  SetItemLayer(Configs::LAYER_MODEL);
  lock_.HideBadge();

  TrackOnce(Configs::KEY_FIRST_ITEM_USE);
  if (!isClone_) {
    if (GameManager* manager = GameManager::Instance()) manager->connection().CheckConnection();
  }
}

void ItemWearable::OnEquipItem() {
  if (engine::BoxCollider* collider = Collider()) collider->setEnabled(true);
  isEquipped_ = true;
}

void ItemWearable::DropItem() {
  isEquipped_ = false;
  tween::Kill(gameObject());

  engine::SpriteRenderer* silhouette = silhouette_.get();
  // The silhouette never left the page, so its parent is the page to return to. The parent
  // remembered at Awake serves when there is no silhouette; with neither, the item keeps its
  // present parent.
  engine::Transform* page = silhouette ? silhouette->transform().parent() : nullptr;
  if (page == nullptr && pageParent_) page = &pageParent_->transform();
  // The local pose is kept (the item lies flat on the page whatever the doll
  // did) and then set to the page place.
  if (page != nullptr) transform().SetParent(page, /*worldPositionStays=*/false);
  transform().setLocalEulerAngles(glm::vec3(0.0f));
  // Undoes the pick-up scale or the doll's scale; the tweens were killed above, so nothing changes
  // it again.
  transform().setLocalScale(scale_);
  // The silhouette of two-part hair stands at the back hair's place, not at the item's own, so
  // hair returns to the remembered position instead.
  if (settings_.slotID == Configs::SLOT_ID::HAIR || silhouette == nullptr) {
    transform().setLocalPosition(orgPos_);
  } else {
    transform().setPosition(silhouette->transform().position());
  }
  if (engine::SpriteRenderer* renderer = Renderer()) renderer->setSortingOrder(pageOrder_);

  UpdateSilhouette(false);
  RenderPage();
  if (engine::BoxCollider* collider = Collider()) collider->setEnabled(true);
  SetItemLayer(Configs::LAYER_2D);
  // The outline is hidden, not destroyed; CreateOutline shows the same one at the next equip.
  if (engine::SpriteRenderer* outline = outLine_.get()) outline->gameObject().SetActive(false);
}

void ItemWearable::SetupMakeup(int slotBaseIndex, bool isFadeIn) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->setSortingOrder(settings_.indexOffset + slotBaseIndex);
  }
  transform().setLocalPosition(settings_.position);
  // Makeup is shown at full size on the doll, not at its page scale.
  transform().setLocalScale(1.0f);
  if (isFadeIn) {
    // When fading in, the sparkle waits for the end of the fade; otherwise it shows at once.
    DoFade(true);
  } else {
    ShowSmallSparkle();
  }
}

// Fading in starts from fully clear and ends with a sparkle. Fading out starts from the present
// alpha and ends by destroying the whole item, so the caller must not keep using it.
void ItemWearable::DoFade(bool isFadeIn) {
  engine::SpriteRenderer* renderer = Renderer();
  if (renderer == nullptr) return;
  // The callbacks run later and hold a handle instead of this, so an item destroyed in the
  // meantime is simply skipped.
  engine::Handle<ItemWearable> self(this);
  if (isFadeIn) {
    glm::vec4 colour = renderer->color();
    colour.w = 0.0f;
    renderer->setColor(colour);
    tween::Fade(*renderer, 1.0f, FADE_SECONDS).OnComplete([self] {
      if (ItemWearable* item = self.get()) item->ShowSmallSparkle();
    });
  } else {
    tween::Fade(*renderer, 0.0f, FADE_SECONDS).OnComplete([self] {
      if (ItemWearable* item = self.get()) engine::Destroy(item->gameObject());
    });
  }
}

// Looks in this item's own list only; a conflict listed just by the other item has to be asked of
// that item.
bool ItemWearable::CheckIfConflict(Configs::SLOT_ID slotId) const {
  const auto& conflicts = settings_.slotConflict;
  return std::find(conflicts.begin(), conflicts.end(), slotId) != conflicts.end();
}

// --- Pieces ----------------------------------------------------------------------------------

engine::Transform* ItemWearable::HairBackChild() const {
  // The back hair is known by its place as first child of a hair item. A badge or outline standing
  // there means the hair is one piece, so new children must not be put in front of the back hair.
  if (settings_.slotID != Configs::SLOT_ID::HAIR || transform().childCount() == 0) return nullptr;
  engine::Transform* first = transform().GetChild(0);
  const std::string& childName = first->gameObject().name();
  if (ItemLock::IsBadgeName(childName) || childName == OUTLINE_NAME) return nullptr;
  return first;
}

bool ItemWearable::IsIconAds() const {
  if (transform().childCount() == 0) return false;
  // Only the first child is looked at, and it is told by its name.
  return ItemLock::IsBadgeName(transform().GetChild(0)->gameObject().name());
}

void ItemWearable::CreateSilhouette() {
  // One silhouette per page item. When the page parent or the objects manager is missing, none is
  // made, and OnPickUpItem tries again.
  if (silhouette_ || isClone_) return;
  engine::Transform* page = transform().parent();
  ObjectsManager* objects = ObjectsManager::Instance();
  if (page == nullptr || objects == nullptr) return;

  engine::SpriteRenderer& silhouette = objects->CreateSilhouette(*page);
  engine::Transform* back = HairBackChild();
  engine::SpriteRenderer* backRenderer =
      back ? back->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (backRenderer != nullptr) {
    // For two-part hair the back hair's shape marks the place, at the position worked out for it
    // in page space.
    silhouette.setSprite(PictureOf(backRenderer->sprite(), /*outline=*/false));
    silhouette.setSortingOrder(HAIR_BACK_SILHOUETTE_ORDER);
    silhouette.transform().setLocalPosition(settings_.posSil);
  } else {
    silhouette.setSprite(PictureOf(Preview(), /*outline=*/false));
    silhouette.transform().setLocalPosition(transform().localPosition());
  }
  silhouette.setSortingLayer(SORTING_LAYER_MODEL);
  // It is a sibling of the item, not a child, so it does not inherit the item's scale and copies
  // it.
  silhouette.transform().setLocalScale(transform().localScale());
  silhouette.gameObject().setName(std::string(SILHOUETTE_PREFIX) + name());
  silhouette.gameObject().setLayer(Configs::LAYER_2D);
  // Hidden while the item lies on the page; OnPickUpItem shows it and DropItem hides it again.
  silhouette.gameObject().SetActive(false);
  silhouette_ = engine::Handle<engine::SpriteRenderer>(silhouette);
}

std::shared_ptr<engine::Sprite> ItemWearable::PictureOf(
    const std::shared_ptr<engine::Sprite>& sprite, bool outline) const {
  ItemPictures* pictures = Pictures();
  if (pictures == nullptr) return sprite;
  std::shared_ptr<engine::Sprite> picture =
      outline ? pictures->OutlineOf(sprite) : pictures->SilhouetteOf(sprite);
  // A picture that cannot be made is replaced by the garment's own sprite, so the outline or
  // silhouette still has something to show.
  return picture ? picture : sprite;
}

void ItemWearable::UpdateSilhouette(bool isEnable) {
  if (engine::SpriteRenderer* silhouette = silhouette_.get()) {
    silhouette->gameObject().SetActive(isEnable);
  }
}

void ItemWearable::CreateOutline(const std::shared_ptr<engine::Sprite>& sprite) {
  engine::SpriteRenderer* outline = outLine_.get();
  // The outline is made at the first equip and reused later; only its pose, picture and order are
  // set anew.
  if (outline == nullptr) {
    ObjectsManager* objects = ObjectsManager::Instance();
    if (objects == nullptr) return;
    outline = &objects->CreateOutline(transform());
    // The name must be set before HairBackChild runs below, which uses it to tell the outline from
    // back hair.
    outline->gameObject().setName(std::string(OUTLINE_NAME));
    outLine_ = engine::Handle<engine::SpriteRenderer>(outline);
  }
  outline->gameObject().SetActive(true);
  // Clears the offset that SetPositionOutlineHairBack may have left from an earlier equip.
  outline->transform().setLocalPosition(glm::vec3(0.0f));
  outline->transform().setLocalScale(1.0f);
  outline->setSprite(PictureOf(sprite, /*outline=*/true));
  outline->setSortingLayer(SORTING_LAYER_MODEL);
  // Just behind what it rings: the back hair for two-part hair, else the item.
  engine::Transform* back = HairBackChild();
  engine::SpriteRenderer* ringed =
      back ? back->gameObject().GetComponent<engine::SpriteRenderer>() : Renderer();
  if (ringed != nullptr) outline->setSortingOrder(ringed->sortingOrder() - 1);
}

std::shared_ptr<engine::Sprite> ItemWearable::GetSprOutLine() const {
  // Chooses the same piece that CreateOutline sorts behind, so the ring's shape and order belong
  // together.
  if (engine::Transform* back = HairBackChild()) {
    if (auto* renderer = back->gameObject().GetComponent<engine::SpriteRenderer>()) {
      return renderer->sprite();
    }
  }
  return Preview();
}

void ItemWearable::SetPositionOutlineHairBack() {
  engine::SpriteRenderer* outline = outLine_.get();
  engine::Transform* back = HairBackChild();
  if (outline == nullptr || back == nullptr) return;
  outline->transform().setPosition(back->position());
}

// The flag has no effect; only the layer is applied, and attachments that are gone are skipped.
void ItemWearable::CheckAttachment(bool /*isEnableOutline*/, int layer) {
  for (const auto& attachment : attachments_) {
    if (engine::SpriteRenderer* renderer = attachment.get()) {
      renderer->gameObject().setLayer(layer);
    }
  }
}

engine::SpriteRenderer* ItemWearable::GetHairBack() const {
  // Needs exactly two children, with a sprite on the first. In each other case the item's own
  // renderer is the answer, so the result is not proof of back hair.
  if (settings_.slotID == Configs::SLOT_ID::HAIR && transform().childCount() == 2) {
    if (auto* back = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) {
      return back;
    }
  }
  return Renderer();
}

// Null until a set is given, so callers must check it.
ItemSets* ItemWearable::ItemSet() const {
  return itemSet_.get();
}
engine::SpriteRenderer* ItemWearable::Silhouette() const {
  return silhouette_.get();
}
// Null until the item is first equipped; after a drop it still returns the hidden outline.
engine::SpriteRenderer* ItemWearable::OutLine() const {
  return outLine_.get();
}

}  // namespace game
