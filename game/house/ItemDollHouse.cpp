/*
 * Keeps one piece of furniture showing one item. Waking gathers the catalogue's items for the
 * piece's room and shows the first; SetData then picks by position in that list, while UpdateItem
 * takes an item directly. A tap reports to the controller and clicks the panel tab that holds the
 * piece's catalogue.
 */
#include "game/house/ItemDollHouse.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ObjectsManager.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/RoomItems.h"
#include "game/house/TabItem.h"
#include "game/ui/UIManager.h"

namespace game {

// Set this before the piece wakes: Awake builds the item list from it once, and a later change
// does not rebuild the list.
void ItemDollHouse::SetCatalogAsset(std::shared_ptr<const CatalogSO> catalog) {
  catalogAsset_ = std::move(catalog);
  catalog_ = catalogAsset_.get();
}

void ItemDollHouse::Awake() {
  if (engine::Resources* resources = world().resources(); resources && catalogAsset_) {
    items_ = RoomItems(*resources, *catalogAsset_, indexRoom_);
  }
  if (items_.empty()) {
    spdlog::warn("Doll house: piece \"{}\" of room {} has no items to show", gameObject().name(),
                 indexRoom_);
    return;
  }
  Show(items_.front());
}

void ItemDollHouse::OnDestroy() {
  // The highlight loops without end, so it would go on after the piece is gone unless stopped
  // here.
  highlight_.Kill();
}

void ItemDollHouse::Show(std::shared_ptr<const ItemDollHouseSO> item) {
  itemData_ = std::move(item);
  // The item's own catalogue takes over from the assigned one, so a tap looks for the tab of what
  // is on show.
  if (itemData_ && itemData_->Catalog) catalog_ = itemData_->Catalog;
  if (engine::SpriteRenderer* renderer = spriteRenderer_.get(); renderer && itemData_) {
    renderer->setSprite(itemData_->Preview());
  }
}

// With four items, 0 to 3 are shown; -1 or 4 returns false and leaves the piece as it was. Unlike
// UpdateItem, this plays no effect.
bool ItemDollHouse::SetData(int indexSprite) {
  if (indexSprite < 0 || indexSprite >= static_cast<int>(items_.size())) return false;
  Show(items_[static_cast<size_t>(indexSprite)]);
  return true;
}

void ItemDollHouse::UpdateItem(std::shared_ptr<const ItemDollHouseSO> item) {
  if (!item) return;
  Show(std::move(item));
  if (ObjectsManager* objects = ObjectsManager::Instance()) {
    objects->ShowEffDollHouse(transform().position());
  }
}

void ItemDollHouse::SetActiveAnim(bool isActive) {
  highlight_.Kill();
  // Stopping the loop can leave the piece partly scaled, so it returns to full size before resting
  // or pulsing again.
  transform().setLocalScale(glm::vec3(1.0f));
  if (!isActive) return;
  highlight_ = engine::tween::Scale(transform(), HIGHLIGHT_SCALE, HIGHLIGHT_SECONDS)
                   .SetEase(engine::Ease::InOutSine)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void ItemDollHouse::OnClickItem() {
  DollHouseController* house = DollHouseController::Instance();
  if (!house) return;
  house->CheckSetAnimItem(*this, indexRoom_);
  if (UIManager* ui = UIManager::Instance()) ui->SetCameraForPopup();
  DollHouseScene* panel = house->Panel();
  if (!panel) return;
  for (TabItem* tab : panel->ListTab()) {
    // The null test keeps a piece without a catalogue from matching the spare tabs, which hold
    // none either.
    if (tab && tab->Catalog() != nullptr && tab->Catalog() == catalog_) {
      // The panel reads the selected room to mark the current item, so the room is set before the
      // tab is clicked.
      house->SetRoomSelected(house->Room(indexRoom_));
      tab->OnClickTab();
    }
  }
}

}  // namespace game
