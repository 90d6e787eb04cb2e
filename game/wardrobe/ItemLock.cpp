/*
 * Decides whether a wardrobe item is locked, shows the matching badge and carries out the
 * unlocking. CheckUnlock compares the item's settings with the keys kept in UserData and puts up a
 * badge if needed; CheckUnlockCondition later picks the advertisement, the coins or the popup.
 * These paths meet in UnlockAndTrack, which calls UnlockItem to store the key that the next
 * CheckUnlock reads. The host and the advertisement service are reached through the item's set, so
 * an item without a set has neither.
 */
#include "game/wardrobe/ItemLock.h"

#include <glm/glm.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/WardrobeHost.h"
#include "services/ads/AdMediation.h"

namespace game {
namespace {

// A badge's own size before scaling: its picture's, or its interface
// rectangle's for a badge drawn as a little world-space canvas.
glm::vec2 BadgeSize(const engine::GameObject& badge) {
  // A renderer that has no sprite falls through to the rectangle; with neither, the size is zero
  // and PlaceBadge centres the badge on the corner itself.
  if (const auto* renderer = badge.GetComponent<engine::SpriteRenderer>()) {
    if (const engine::Sprite* sprite = renderer->sprite().get()) return sprite->size();
  }
  if (const auto* rect = badge.GetComponent<engine::ui::RectTransform>()) return rect->sizeDelta();
  return glm::vec2(0.0f);
}

}  // namespace

bool ItemLock::IsBadgeName(std::string_view name) {
  return name == PRICE_TAG_NAME || name == ICON_ADS_NAME;
}

engine::GameObject* ItemLock::IconLock() const {
  return iconLock_.get();
}

void ItemLock::HideBadge() const {
  if (engine::GameObject* badge = iconLock_.get()) badge->SetActive(false);
}

void ItemLock::DestroyBadge() const {
  if (engine::GameObject* badge = iconLock_.get()) engine::Destroy(*badge);
  // A badge that came along with a copied object is not the one held in iconLock_, so the children
  // are searched by name as well.
  for (engine::Transform* child : item_.transform().children()) {
    if (IsBadgeName(child->gameObject().name())) engine::Destroy(child->gameObject());
  }
}

WardrobeHost* ItemLock::Host() const {
  ItemSets* set = item_.ItemSet();
  return set ? set->Host() : nullptr;
}

void ItemLock::Track(std::string_view event) const {
  if (WardrobeHost* host = Host()) host->TrackEvent(event);
}

// The event name doubles as its key in UserData, the same store that holds the names of unlocked
// items, so an item must not be named like one of these events.
void ItemLock::TrackOnce(std::string_view key) const {
  if (UserData::CheckUniqueKey(key)) return;
  UserData::SetUniqueKey(key);
  Track(key);
}

void ItemLock::CheckUnlock() {
  if (GameManager* manager = GameManager::Instance(); manager && manager->isCheat()) {
    // Opens the item in memory only; no key is written to UserData.
    isLock_ = false;
    HideBadge();
    return;
  }
  const ItemWearable::Settings& settings = item_.settings();
  if (!settings.isRequireAds && settings.costInCoin == 0) return;  // free

  // The item's object name is the key, so renaming an item makes the game forget that it was
  // unlocked.
  isLock_ = !UserData::CheckUniqueKey(item_.name());
  if (!isLock_) {
    HideBadge();
    return;
  }
  // A badge from an earlier call is kept, so repeated checks do not stack up badges.
  if (iconLock_) return;
  ObjectsManager* objects = ObjectsManager::Instance();
  if (objects == nullptr) return;
  engine::GameObject* badge = nullptr;
  if (settings.isRequireAds) {
    badge = &objects->ShowIconAds(item_.transform());
  } else if (settings.costInCoin > 0) {
    badge = &objects->ShowPriceTag(settings.costInCoin, item_.transform());
  }
  if (badge == nullptr) return;
  PlaceBadge(*badge);
  // The badge lies on the page with its item: the page camera must see it.
  Utils::SetLayer(badge->transform(), item_.gameObject().layer());
  iconLock_ = engine::Handle<engine::GameObject>(badge);
}

void ItemLock::PlaceBadge(engine::GameObject& badge) const {
  const glm::vec3 itemScale = item_.transform().localScale();
  // The scale is divided by below, so a flattened item leaves its badge as the template made it.
  if (itemScale.x == 0.0f || itemScale.y == 0.0f) return;
  engine::Transform& placed = badge.transform();
  const glm::vec3 size = placed.localScale() * BADGE_SCALE;
  // The badge is a child of the item and inherits its scale, so dividing by that scale cancels it.
  // With a template scale of 1 and an item scale of 0.5, the badge gets 0.7 / 0.5 = 1.4 and shows
  // at 0.7.
  placed.setLocalScale({size.x / itemScale.x, size.y / itemScale.y, size.z});
  const engine::SpriteRenderer* renderer = item_.Renderer();
  const engine::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
  if (sprite == nullptr) return;
  // The sprite's top-right corner, in the item's own units; the badge's
  // centre goes a quarter of its size beyond it, so that only its lower-left
  // corner overlaps the garment, even a small one.
  const glm::vec2 corner = (glm::vec2(1.0f) - sprite->pivot()) * sprite->size();
  const glm::vec2 offset = BadgeSize(badge) * glm::vec2(placed.localScale()) * 0.25f;
  placed.setLocalPosition({corner.x + offset.x, corner.y + offset.y, placed.localPosition().z});
}

// Does not look at IsLock, so call it only for a locked item; on an open one with a price it would
// take the coins again.
void ItemLock::CheckUnlockCondition() {
  // The callbacks below may run after the item is gone, so they hold a handle and test it instead
  // of capturing the item.
  engine::Handle<ItemWearable> self(&item_);
  const ItemWearable::Settings& settings = item_.settings();
  if (settings.isRequireAds) {
    // Advertisement items unlock only this way, whatever their price.
    ItemSets* set = item_.ItemSet();
    services::AdMediation* ads = set ? set->AdMediation() : nullptr;
    if (ads == nullptr) return;
    ads->ShowRewarded(std::string(REWARDED_PLACEMENT), [self](bool rewarded) {
      ItemWearable* item = self.get();
      if (rewarded && item != nullptr) item->Lock().UnlockAndTrack();
    });
    return;
  }
  if (settings.costInCoin <= 0) return;

  // A balance equal to the price is enough. With 100 coins and a price of 80, the code below
  // leaves 20.
  if (UserData::Coin() < settings.costInCoin) {
    WardrobeHost* host = Host();
    if (host == nullptr) return;
    engine::SpriteRenderer* preview = item_.GetHairBack();
    host->ShowUnlockView(preview ? preview->sprite() : nullptr, [self] {
      ItemWearable* item = self.get();
      if (item == nullptr) return;
      // The popup route unlocks without touching the coins.
      item->Lock().UnlockAndTrack();
      item->Lock().TrackOnce(Configs::KEY_PURCHASE_BY_ADS);
    });
    return;
  }
  UnlockAndTrack();
  UserData::SetCoin(UserData::Coin() - settings.costInCoin);
  TrackOnce(Configs::KEY_PURCHASE_SUCCESS);
}

void ItemLock::UnlockAndTrack() {
  UnlockItem();
  Track(std::string(UNLOCK_EVENT_PREFIX) + GetSetsName());
}

void ItemLock::UnlockItem() {
  // Hidden before the page is asked to render, so that the new picture is taken without it.
  HideBadge();
  // The badge must vanish from the turning page as well.
  if (ItemSets* set = item_.ItemSet()) set->UpdateTexture();
  isLock_ = false;
  UserData::SetUniqueKey(item_.name());
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowDollEquip(item_.transform().position());
  }
}

// "Party 01" gives "Party", and "Dress1", having no blank, gives "Dress". The result becomes the
// end of the unlock event's name, so renaming a set changes what is logged.
std::string ItemLock::GetSetsName() const {
  ItemSets* set = item_.ItemSet();
  if (set == nullptr) return {};
  const std::string& setName = set->name();
  const size_t blank = setName.find(' ');
  if (blank != std::string::npos) return setName.substr(0, blank);
  return setName.empty() ? setName : setName.substr(0, setName.size() - 1);
}

}  // namespace game
