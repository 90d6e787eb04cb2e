#pragma once
// The lock of one wardrobe item: whether it is locked, the badge that says
// so (a price tag or an advertisement icon) and the ways to open it — coins,
// a rewarded advertisement, or the unlock popup when the coins do not reach.
// Unlocking is remembered forever under the item's object name, so item
// names must be unique across all sets.
//
// The item owns its lock; the lock reads the item's object, page set and
// price settings and touches nothing of how the item is carried or worn.

#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ItemWearable;
class WardrobeHost;

class ItemLock {
 public:
  // Object names of the lock badges.
  static constexpr std::string_view PRICE_TAG_NAME = "PriceTag";
  static constexpr std::string_view ICON_ADS_NAME = "IconAds";
  // Followed by the short set name.
  static constexpr std::string_view UNLOCK_EVENT_PREFIX = "item_unlock_";
  // Where the rewarded advertisement of an item is shown, for the network.
  static constexpr std::string_view REWARDED_PLACEMENT = "item_unlock";
  // A lock badge labels its garment from beside its top-right corner, at
  // this share of its template's size whatever the garment is scaled by, so
  // that it never hides the garment it labels.
  static constexpr float BADGE_SCALE = 0.7f;

  explicit ItemLock(ItemWearable& item) : item_(item) {}
  ItemLock(const ItemLock&) = delete;
  ItemLock& operator=(const ItemLock&) = delete;

  static bool IsBadgeName(std::string_view name);

  bool IsLock() const { return isLock_; }
  void SetIsLock(bool isLock) { isLock_ = isLock; }
  engine::GameObject* IconLock() const;
  // Hides the badge, if any (the worn item and the cheat show none).
  void HideBadge() const;
  // Removes the badge a copy of a locked item carried along.
  void DestroyBadge() const;

  // Decides IsLock and puts up the badge of a locked item.
  void CheckUnlock();
  // Runs when the player touches a locked item: the advertisement, the coin
  // payment, or the unlock popup when the coins do not reach.
  void CheckUnlockCondition();
  // Unlocks for good: hides the badge, re-renders the page, remembers it.
  void UnlockItem();
  // The set's name up to its first blank; without one, all but its last
  // character.
  std::string GetSetsName() const;

 private:
  WardrobeHost* Host() const;
  void Track(std::string_view event) const;
  void TrackOnce(std::string_view key) const;
  // Puts a new badge on the garment's top-right corner at its page size.
  void PlaceBadge(engine::GameObject& badge) const;
  // Unlocks and logs the set's unlock event.
  void UnlockAndTrack();

  ItemWearable& item_;
  engine::Handle<engine::GameObject> iconLock_;
  bool isLock_ = false;
};

}  // namespace game
