#pragma once
// One room of the doll house: its furniture pieces, the catalogues it
// offers (one tab each, in order), the doll photo it may show, and the
// cover of a locked room (lock icon, darkening mask, level caption).

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/house/ItemDollHouse.h"

namespace game {

class CatalogSO;
class ItemDollHouse;

class RoomController : public engine::Component {
 public:
  // The lock stays up this long while the unlock animation plays.
  static constexpr float UNLOCK_SECONDS = 2.0f;
  // The doll photo is scaled to stand this many world units tall.
  static constexpr float DOLL_HEIGHT = 9.0f;

  // --- Template fields --------------------------------------------------------------
  int IndexRoom() const { return indexRoom_; }
  void SetIndexRoom(int index) { indexRoom_ = index; }
  int OpenLevel() const { return openLevel_; }
  void SetOpenLevel(int level) { openLevel_ = level; }
  const std::vector<std::shared_ptr<const CatalogSO>>& ListCatalogInRoom() const {
    return catalogs_;
  }
  void SetListCatalogInRoom(std::vector<std::shared_ptr<const CatalogSO>> catalogs) {
    catalogs_ = std::move(catalogs);
  }
  std::vector<ItemDollHouse*> ListItem() const;
  void SetListItem(const std::vector<ItemDollHouse*>& items);
  engine::SpriteRenderer* spriteDoll() const { return spriteDoll_.get(); }
  void SetSpriteDollRenderer(engine::SpriteRenderer* renderer) { spriteDoll_ = renderer; }
  engine::GameObject* icLock() const { return icLock_.get(); }
  void SetIcLock(engine::GameObject* object) { icLock_ = object; }
  engine::GameObject* mask() const { return mask_.get(); }
  void SetMask(engine::GameObject* object) { mask_ = object; }
  engine::GameObject* text() const { return text_.get(); }
  void SetText(engine::GameObject* object) { text_ = object; }
  engine::BoxCollider* collider() const { return collider_.get(); }
  void SetCollider(engine::BoxCollider* collider) { collider_ = collider; }

  // --- State ---------------------------------------------------------------------------
  ItemDollHouse* ItemSelected() const { return itemSelected_.get(); }
  void SetItemSelected(ItemDollHouse* item) { itemSelected_ = item; }
  bool IsHasDoll() const { return isHasDoll_; }
  void SetIsHasDoll(bool hasDoll) { isHasDoll_ = hasDoll; }
  bool IsLockShown() const;

  // --- Operations ----------------------------------------------------------------------
  // A tap on the room in the house overview: opens it for furnishing.
  void OnCLickRoom();
  void LockItemInRoom(bool isLock);
  // The doll photo shown in the room (null: none).
  void SetSpriteDoll(std::shared_ptr<engine::Sprite> sprite);
  void ActiveIcLock(bool isActive);
  // The lock shakes and fades, and is gone UNLOCK_SECONDS later.
  void ActiveAnimUnLock();

 private:
  int indexRoom_ = 0;
  int openLevel_ = 1;
  std::vector<std::shared_ptr<const CatalogSO>> catalogs_;
  std::vector<engine::Handle<ItemDollHouse>> items_;
  engine::Handle<engine::SpriteRenderer> spriteDoll_;
  engine::Handle<engine::GameObject> icLock_;
  engine::Handle<engine::GameObject> mask_;
  engine::Handle<engine::GameObject> text_;
  engine::Handle<engine::BoxCollider> collider_;
  engine::Handle<ItemDollHouse> itemSelected_;
  bool isHasDoll_ = false;
  bool isUnlocking_ = false;
};

}  // namespace game
