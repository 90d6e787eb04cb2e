#pragma once
// One furniture piece standing in a room: it shows the chosen item of its
// catalogue and is tapped to pick it for changing. Its items are the room's
// items of that catalogue (RoomItems.h), so a saved choice's index means the
// same here as in the furnishing panel.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"

namespace game {

class CatalogSO;
class ItemDollHouseSO;

class ItemDollHouse : public engine::Component {
 public:
  // The highlight of the selected piece: a gentle pulse of its size.
  static constexpr float HIGHLIGHT_SCALE = 1.08f;
  static constexpr float HIGHLIGHT_SECONDS = 0.45f;

  // --- Template fields --------------------------------------------------------------
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  int IndexRoom() const { return indexRoom_; }
  void SetIndexRoom(int room) { indexRoom_ = room; }
  const std::shared_ptr<const CatalogSO>& CatalogAsset() const { return catalogAsset_; }
  void SetCatalogAsset(std::shared_ptr<const CatalogSO> catalog);
  engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.get(); }
  void SetSpriteRenderer(engine::SpriteRenderer* renderer) { spriteRenderer_ = renderer; }
  engine::BoxCollider* collider() const { return collider_.get(); }
  void SetCollider(engine::BoxCollider* collider) { collider_ = collider; }

  // --- State ---------------------------------------------------------------------------
  const CatalogSO* Catalog() const { return catalog_; }
  const ItemDollHouseSO* ItemData() const { return itemData_.get(); }
  const std::vector<std::shared_ptr<const ItemDollHouseSO>>& ListItem() const { return items_; }
  // Taps are ignored while locked (set by the room).
  bool IsLock() const { return isLock_; }
  void SetIsLock(bool isLock) { isLock_ = isLock; }
  bool IsHighlighted() const { return highlight_.IsActive(); }

  // --- Operations ----------------------------------------------------------------------
  // Shows item `indexSprite` of its list; false (and nothing changes) when
  // there is no such item.
  bool SetData(int indexSprite);
  // Shows `item` (chosen in the panel) with a sparkle.
  void UpdateItem(std::shared_ptr<const ItemDollHouseSO> item);
  void SetActiveAnim(bool isActive);
  // A tap on the piece (the house finds which piece was tapped).
  void OnClickItem();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(std::shared_ptr<const ItemDollHouseSO> item);

  int id_ = 0;
  int indexRoom_ = 0;
  std::shared_ptr<const CatalogSO> catalogAsset_;
  const CatalogSO* catalog_ = nullptr;
  engine::Handle<engine::SpriteRenderer> spriteRenderer_;
  engine::Handle<engine::BoxCollider> collider_;
  std::vector<std::shared_ptr<const ItemDollHouseSO>> items_;
  std::shared_ptr<const ItemDollHouseSO> itemData_;
  bool isLock_ = true;
  engine::TweenRef highlight_;
};

}  // namespace game
