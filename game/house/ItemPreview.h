#pragma once
// One cell of the furnishing panel's strip: an item's picture, its lock (an
// advertisement mark or a price tag) and a mark while it is chosen. Tapping
// a locked cell unlocks it (coins, or a rewarded advertisement); tapping an
// unlocked one puts the item on the room's selected piece and saves it.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PriceTag.h"

namespace game {

class ItemDollHouseSO;
class PriceTag;

class ItemPreview : public engine::Component {
 public:
  static constexpr std::string_view REWARDED_PLACEMENT = "dollhouse_item";

  engine::ui::Image* imgPreview() const { return imgPreview_.get(); }
  void SetImgPreview(engine::ui::Image* image) { imgPreview_ = image; }
  engine::GameObject* icAds() const { return icAds_.get(); }
  void SetIcAds(engine::GameObject* icon) { icAds_ = icon; }
  PriceTag* icCoin() const { return icCoin_.get(); }
  void SetIcCoin(PriceTag* tag) { icCoin_ = tag; }
  engine::GameObject* icSelected() const { return icSelected_.get(); }
  void SetIcSelected(engine::GameObject* mark) { icSelected_ = mark; }
  engine::ui::Button* button() const { return button_.get(); }
  void SetButton(engine::ui::Button* button) { button_ = button; }

  const std::shared_ptr<const ItemDollHouseSO>& ItemSO() const { return itemSO_; }
  int IdSprite() const { return idSprite_; }
  bool IsSelected() const { return isSelected_; }
  bool IsLock() const { return isLock_; }

  void SetData(std::shared_ptr<const ItemDollHouseSO> item, int id);
  void SetState();
  void SelectPreview(bool isSelected);
  void ResetItem();
  void OnClickItem();
  void CheckUnlock();
  void SaveDataItem();

 protected:
  void Awake() override;

 private:
  // Unlocked for good: stored, chosen and saved.
  void Unlocked();

  engine::Handle<engine::ui::Image> imgPreview_;
  engine::Handle<engine::GameObject> icAds_;
  engine::Handle<PriceTag> icCoin_;
  engine::Handle<engine::GameObject> icSelected_;
  engine::Handle<engine::ui::Button> button_;
  std::shared_ptr<const ItemDollHouseSO> itemSO_;
  int idSprite_ = 0;
  bool isSelected_ = false;
  bool isLock_ = false;
};

}  // namespace game
