#include "game/wardrobe/ItemWearable.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/doll/SlotData.h"
#include "game/wardrobe/IFashionBook.h"
#include "game/wardrobe/ItemPictures.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/WardrobeHost.h"
#include "services/ads/AdMediation.h"

namespace game {
namespace tween = engine::tween;

namespace {

engine::TweenRef FadeTo(engine::SpriteRenderer& sprite, float alpha, float duration) {
  return tween::To(
      sprite, [&sprite] { return sprite.color().w; },
      [&sprite](float a) {
        glm::vec4 colour = sprite.color();
        colour.w = a;
        sprite.setColor(colour);
      },
      alpha, duration);
}

// A badge's own size before scaling: its picture's, or its interface
// rectangle's for a badge drawn as a little world-space canvas.
glm::vec2 BadgeSize(const engine::GameObject& badge) {
  if (const auto* renderer = badge.GetComponent<engine::SpriteRenderer>()) {
    if (const engine::Sprite* sprite = renderer->sprite().get()) return sprite->size();
  }
  if (const auto* rect = badge.GetComponent<engine::ui::RectTransform>()) return rect->sizeDelta();
  return glm::vec2(0.0f);
}

bool IsBadgeName(std::string_view name) {
  return name == ItemWearable::PRICE_TAG_NAME || name == ItemWearable::ICON_ADS_NAME;
}

}  // namespace

// --- Authoring ----------------------------------------------------------------------

void ItemWearable::SetItemSet(ItemSets* itemSet) {
  itemSet_ = engine::Handle<ItemSets>(itemSet);
}

void ItemWearable::SetAttachments(std::vector<engine::SpriteRenderer*> attachments) {
  attachments_.clear();
  for (engine::SpriteRenderer* renderer : attachments) attachments_.emplace_back(renderer);
}

std::vector<engine::SpriteRenderer*> ItemWearable::Attachments() const {
  std::vector<engine::SpriteRenderer*> renderers;
  for (const auto& attachment : attachments_) {
    if (engine::SpriteRenderer* renderer = attachment.get()) renderers.push_back(renderer);
  }
  return renderers;
}

void ItemWearable::InitComponent(ItemSets& set) {
  SetItemSet(&set);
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
    if (engine::GameObject* badge = iconLock_.get()) engine::Destroy(*badge);
    for (engine::Transform* child : transform().children()) {
      if (IsBadgeName(child->gameObject().name())) engine::Destroy(child->gameObject());
    }
    return;
  }
  PreparePage();
}

void ItemWearable::PreparePage() {
  if (pagePrepared_ || isClone_) return;
  pagePrepared_ = true;
  CreateSilhouette();
  CheckUnlock();
  CheckAttachment(false, Configs::LAYER_2D);
  scale_ = transform().localScale();
}

void ItemWearable::OnDestroy() {
  tween::Kill(gameObject());
  // The silhouette lives on the page, not under the item.
  if (engine::SpriteRenderer* silhouette = silhouette_.get()) {
    engine::Destroy(silhouette->gameObject());
  }
}

// --- Properties -----------------------------------------------------------------------

glm::vec3 ItemWearable::OriginPos() const {
  engine::SpriteRenderer* silhouette = silhouette_.get();
  return silhouette ? silhouette->transform().position() : glm::vec3(0.0f);
}

std::shared_ptr<engine::Sprite> ItemWearable::Preview() const {
  engine::SpriteRenderer* renderer = Renderer();
  return renderer ? renderer->sprite() : nullptr;
}

engine::SpriteRenderer* ItemWearable::Renderer() const {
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
  if (UserData::CheckUniqueKey(key)) return;
  UserData::SetUniqueKey(key);
  Track(key);
}

void ItemWearable::PlaySound(Configs::SOUND_INDEX sound) const {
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
  if (ItemSets* set = itemSet_.get()) set->UpdateTexture();
}

void ItemWearable::SetItemLayer(int layer) {
  Utils::SetLayer(transform(), layer);
  CheckAttachment(false, layer);
}

// --- Locks ---------------------------------------------------------------------------------

void ItemWearable::CheckUnlock() {
  if (GameManager* manager = GameManager::Instance(); manager && manager->isCheat()) {
    isLock_ = false;
    if (engine::GameObject* badge = iconLock_.get()) badge->SetActive(false);
    return;
  }
  if (!settings_.isRequireAds && settings_.costInCoin == 0) return;  // free

  isLock_ = !UserData::CheckUniqueKey(name());
  if (!isLock_) {
    if (engine::GameObject* badge = iconLock_.get()) badge->SetActive(false);
    return;
  }
  if (iconLock_) return;
  ObjectsManager* objects = ObjectsManager::Instance();
  if (objects == nullptr) return;
  engine::GameObject* badge = nullptr;
  if (settings_.isRequireAds) {
    badge = &objects->ShowIconAds(transform());
  } else if (settings_.costInCoin > 0) {
    badge = &objects->ShowPriceTag(settings_.costInCoin, transform());
  }
  if (badge == nullptr) return;
  PlaceBadge(*badge);
  // The badge lies on the page with its item: the page camera must see it.
  Utils::SetLayer(badge->transform(), gameObject().layer());
  iconLock_ = engine::Handle<engine::GameObject>(badge);
}

void ItemWearable::PlaceBadge(engine::GameObject& badge) const {
  const glm::vec3 itemScale = transform().localScale();
  if (itemScale.x == 0.0f || itemScale.y == 0.0f) return;
  engine::Transform& placed = badge.transform();
  const glm::vec3 size = placed.localScale() * BADGE_SCALE;
  placed.setLocalScale({size.x / itemScale.x, size.y / itemScale.y, size.z});
  const engine::SpriteRenderer* renderer = Renderer();
  const engine::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
  if (sprite == nullptr) return;
  // The sprite's top-right corner, in the item's own units; the badge's
  // centre goes a quarter of its size beyond it, so that only its lower-left
  // corner overlaps the garment, even a small one.
  const glm::vec2 corner = (glm::vec2(1.0f) - sprite->pivot()) * sprite->size();
  const glm::vec2 offset = BadgeSize(badge) * glm::vec2(placed.localScale()) * 0.25f;
  placed.setLocalPosition({corner.x + offset.x, corner.y + offset.y, placed.localPosition().z});
}

void ItemWearable::CheckUnlockCondition() {
  engine::Handle<ItemWearable> self(this);
  if (settings_.isRequireAds) {
    // Advertisement items unlock only this way, whatever their price.
    ItemSets* set = itemSet_.get();
    services::AdMediation* ads = set ? set->AdMediation() : nullptr;
    if (ads == nullptr) return;
    ads->ShowRewarded(std::string(REWARDED_PLACEMENT), [self](bool rewarded) {
      ItemWearable* item = self.get();
      if (rewarded && item != nullptr) item->UnlockAndTrack();
    });
    return;
  }
  if (settings_.costInCoin <= 0) return;

  if (UserData::Coin() < settings_.costInCoin) {
    WardrobeHost* host = Host();
    if (host == nullptr) return;
    engine::SpriteRenderer* preview = GetHairBack();
    host->ShowUnlockView(preview ? preview->sprite() : nullptr, [self] {
      ItemWearable* item = self.get();
      if (item == nullptr) return;
      item->UnlockAndTrack();
      item->TrackOnce(Configs::KEY_PURCHASE_BY_ADS);
    });
    return;
  }
  UnlockAndTrack();
  UserData::SetCoin(UserData::Coin() - settings_.costInCoin);
  TrackOnce(Configs::KEY_PURCHASE_SUCCESS);
}

void ItemWearable::UnlockAndTrack() {
  UnlockItem();
  Track(std::string(UNLOCK_EVENT_PREFIX) + GetSetsName());
}

void ItemWearable::UnlockItem() {
  if (engine::GameObject* badge = iconLock_.get()) badge->SetActive(false);
  RenderPage();  // the badge must vanish from the turning page as well
  isLock_ = false;
  UserData::SetUniqueKey(name());
  ShowEquipEffect();
}

std::string ItemWearable::GetSetsName() const {
  ItemSets* set = itemSet_.get();
  if (set == nullptr) return {};
  const std::string& setName = set->name();
  const size_t blank = setName.find(' ');
  if (blank != std::string::npos) return setName.substr(0, blank);
  return setName.empty() ? setName : setName.substr(0, setName.size() - 1);
}

// --- Page, hand and doll -----------------------------------------------------------------

void ItemWearable::OnPickUpItem() {
  CreateSilhouette();
  UpdateSilhouette(true);
  RenderPage();  // the page now shows the silhouette instead of the item

  tween::Kill(gameObject());
  SetItemLayer(Configs::LAYER_3D_OVERLAY);
  if (IFashionBook* book = FindActiveFashionBook(world())) book->SetClickItem(false);

  transform().setLocalPosition(glm::vec3(0.0f));
  if (engine::BoxCollider* collider = Collider()) collider->setEnabled(false);
  tween::Scale(transform(), PICKED_SCALE, PICK_SECONDS);
  PlaySound(Configs::SOUND_INDEX::ITEM_PICK_UP);

  TrackOnce(Configs::KEY_FIRST_ITEM_TAKE);
}

void ItemWearable::SetupEquipped(SlotData& slotData) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->setSortingOrder(settings_.indexOffset + slotData.BaseIndex());
  }
  CreateOutline(GetSprOutLine());
  if (HairBackChild() != nullptr) SetPositionOutlineHairBack();
  transform().setLocalPosition(settings_.position);
  if (!isClone_) ShowEquipEffect();
  SetItemLayer(Configs::LAYER_MODEL);
  if (engine::GameObject* badge = iconLock_.get()) badge->SetActive(false);

  TrackOnce(Configs::KEY_FIRST_ITEM_USE);
  if (!isClone_) {
    if (GameManager* manager = GameManager::Instance()) manager->CheckConnection();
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
  engine::Transform* page = silhouette ? silhouette->transform().parent() : nullptr;
  if (page == nullptr && pageParent_) page = &pageParent_->transform();
  // The local pose is kept (the item lies flat on the page whatever the doll
  // did) and then set to the page place.
  if (page != nullptr) transform().SetParent(page, /*worldPositionStays=*/false);
  transform().setLocalEulerAngles(glm::vec3(0.0f));
  transform().setLocalScale(scale_);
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
  if (engine::SpriteRenderer* outline = outLine_.get()) outline->gameObject().SetActive(false);
}

void ItemWearable::SetupMakeup(SlotData& slotData, bool isFadeIn) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    renderer->setSortingOrder(settings_.indexOffset + slotData.BaseIndex());
  }
  transform().setLocalPosition(settings_.position);
  transform().setLocalScale(1.0f);
  if (isFadeIn) {
    DoFade(true);
  } else {
    ShowSmallSparkle();
  }
}

void ItemWearable::DoFade(bool isFadeIn) {
  engine::SpriteRenderer* renderer = Renderer();
  if (renderer == nullptr) return;
  engine::Handle<ItemWearable> self(this);
  if (isFadeIn) {
    glm::vec4 colour = renderer->color();
    colour.w = 0.0f;
    renderer->setColor(colour);
    FadeTo(*renderer, 1.0f, FADE_SECONDS).OnComplete([self] {
      if (ItemWearable* item = self.get()) item->ShowSmallSparkle();
    });
  } else {
    FadeTo(*renderer, 0.0f, FADE_SECONDS).OnComplete([self] {
      if (ItemWearable* item = self.get()) engine::Destroy(item->gameObject());
    });
  }
}

bool ItemWearable::CheckIfConflict(Configs::SLOT_ID slotId) const {
  const auto& conflicts = settings_.slotConflict;
  return std::find(conflicts.begin(), conflicts.end(), slotId) != conflicts.end();
}

// --- Pieces ----------------------------------------------------------------------------------

engine::Transform* ItemWearable::HairBackChild() const {
  if (settings_.slotID != Configs::SLOT_ID::HAIR || transform().childCount() == 0) return nullptr;
  engine::Transform* first = transform().GetChild(0);
  const std::string& childName = first->gameObject().name();
  if (IsBadgeName(childName) || childName == OUTLINE_NAME) return nullptr;
  return first;
}

bool ItemWearable::IsIconAds() const {
  if (transform().childCount() == 0) return false;
  return IsBadgeName(transform().GetChild(0)->gameObject().name());
}

void ItemWearable::CreateSilhouette() {
  if (silhouette_ || isClone_) return;
  engine::Transform* page = transform().parent();
  ObjectsManager* objects = ObjectsManager::Instance();
  if (page == nullptr || objects == nullptr) return;

  engine::SpriteRenderer& silhouette = objects->CreateSilhouette(*page);
  engine::Transform* back = HairBackChild();
  engine::SpriteRenderer* backRenderer =
      back ? back->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (backRenderer != nullptr) {
    silhouette.setSprite(PictureOf(backRenderer->sprite(), /*outline=*/false));
    silhouette.setSortingOrder(HAIR_BACK_SILHOUETTE_ORDER);
    silhouette.transform().setLocalPosition(settings_.posSil);
  } else {
    silhouette.setSprite(PictureOf(Preview(), /*outline=*/false));
    silhouette.transform().setLocalPosition(transform().localPosition());
  }
  silhouette.setSortingLayer(SORTING_LAYER_MODEL);
  silhouette.transform().setLocalScale(transform().localScale());
  silhouette.gameObject().setName(std::string(SILHOUETTE_PREFIX) + name());
  silhouette.gameObject().setLayer(Configs::LAYER_2D);
  silhouette.gameObject().SetActive(false);
  silhouette_ = engine::Handle<engine::SpriteRenderer>(silhouette);
}

std::shared_ptr<engine::Sprite> ItemWearable::PictureOf(
    const std::shared_ptr<engine::Sprite>& sprite, bool outline) const {
  ItemPictures* pictures = Pictures();
  if (pictures == nullptr) return sprite;
  std::shared_ptr<engine::Sprite> picture =
      outline ? pictures->OutlineOf(sprite) : pictures->SilhouetteOf(sprite);
  return picture ? picture : sprite;
}

void ItemWearable::UpdateSilhouette(bool isEnable) {
  if (engine::SpriteRenderer* silhouette = silhouette_.get()) {
    silhouette->gameObject().SetActive(isEnable);
  }
}

void ItemWearable::CreateOutline(const std::shared_ptr<engine::Sprite>& sprite) {
  engine::SpriteRenderer* outline = outLine_.get();
  if (outline == nullptr) {
    ObjectsManager* objects = ObjectsManager::Instance();
    if (objects == nullptr) return;
    outline = &objects->CreateOutline(transform());
    outline->gameObject().setName(std::string(OUTLINE_NAME));
    outLine_ = engine::Handle<engine::SpriteRenderer>(outline);
  }
  outline->gameObject().SetActive(true);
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

void ItemWearable::CheckAttachment(bool /*isEnableOutline*/, int layer) {
  for (const auto& attachment : attachments_) {
    if (engine::SpriteRenderer* renderer = attachment.get()) {
      renderer->gameObject().setLayer(layer);
    }
  }
}

engine::SpriteRenderer* ItemWearable::GetHairBack() const {
  if (settings_.slotID == Configs::SLOT_ID::HAIR && transform().childCount() == 2) {
    if (auto* back = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) {
      return back;
    }
  }
  return Renderer();
}

ItemSets* ItemWearable::ItemSet() const {
  return itemSet_.get();
}
engine::GameObject* ItemWearable::IconLock() const {
  return iconLock_.get();
}
engine::SpriteRenderer* ItemWearable::Silhouette() const {
  return silhouette_.get();
}
engine::SpriteRenderer* ItemWearable::OutLine() const {
  return outLine_.get();
}

}  // namespace game
