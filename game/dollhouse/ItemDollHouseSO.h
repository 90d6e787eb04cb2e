#pragma once
// One doll-house furniture item: a designer-made data asset under its
// catalogue's folder.
//
//   ItemDollHouseData/Bed/Bedroom1.json
//     { "type": "ItemDollHouseSO", "_catalogSO": "ItemDollHouseData/Catalog/Bed",
//       "_preview": "art/dollhouse/items/bed_1", "_indexRoom": 2, "_typeLock": "COIN",
//       "_requireCoin": 150, "_itemID": 1 }
//
// Its picture shows both in the panel's strip and on the piece in the room.

#include <memory>

#include "engine/content/DataAsset.h"
#include "game/dollhouse/DollHouseKinds.h"

namespace engine {
class Sprite;
}

namespace game {

class CatalogSO;

class ItemDollHouseSO : public engine::DataAsset {
 public:
  ItemDollHouseSO() = default;
  // An item made in code (the catalogue is not owned and must outlive it).
  ItemDollHouseSO(int itemId, const CatalogSO* catalog) : ItemID(itemId), Catalog(catalog) {}

  // The item's id within its catalogue; the unlock list stores these.
  int ItemID = 0;
  // Its catalogue (held by catalogSO_ when loaded; assets outlive their users).
  const CatalogSO* Catalog = nullptr;

  const std::shared_ptr<const CatalogSO>& CatalogAsset() const { return catalogSO_; }
  void SetCatalogAsset(std::shared_ptr<const CatalogSO> catalog) {
    catalogSO_ = std::move(catalog);
    Catalog = catalogSO_.get();
  }
  const std::shared_ptr<engine::Sprite>& Preview() const { return preview_; }
  void SetPreview(std::shared_ptr<engine::Sprite> preview) { preview_ = std::move(preview); }
  int IndexRoom() const { return indexRoom_; }
  void SetIndexRoom(int room) { indexRoom_ = room; }
  Configs::TYPE_LOCK TypeLock() const { return typeLock_; }
  void SetTypeLock(Configs::TYPE_LOCK lock) { typeLock_ = lock; }
  int RequireCoin() const { return requireCoin_; }
  void SetRequireCoin(int coins) { requireCoin_ = coins; }

 private:
  std::shared_ptr<const CatalogSO> catalogSO_;
  std::shared_ptr<engine::Sprite> preview_;
  int indexRoom_ = 0;
  Configs::TYPE_LOCK typeLock_ = Configs::TYPE_LOCK::NONE;
  int requireCoin_ = 0;
};

}  // namespace game
