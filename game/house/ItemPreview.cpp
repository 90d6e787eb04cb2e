/*
 * Takes one cell of the strip from a tap to a saved choice. SetData stores the item and has
 * SetState work out its lock; a tap then enters OnClickItem, which sends a locked cell to
 * CheckUnlock and an unlocked one to the panel and SaveDataItem. Paying with coins and watching an
 * advertisement both end in Unlocked, which stores the unlock before the cell is chosen and saved.
 */
#include "game/house/ItemPreview.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/PriceTag.h"
#include "game/core/UserData.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/SetShown.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"
#include "game/ui/popups/RewardedAd.h"

namespace game {
namespace {

bool InUnlockList(const ItemDollHouseSO& item) {
  UserData* data = UserData::Instance();
  return data && data->CheckUnlockData(item);
}

void StoreUnlock(const ItemDollHouseSO& item) {
  if (UserData* data = UserData::Instance()) data->SaveUnlockData(item);
}

}  // namespace

void ItemPreview::Awake() {
  if (engine::ui::Button* button = button_.get()) {
    BindButton(&button->gameObject(), this, [](ItemPreview& cell) { cell.OnClickItem(); });
  }
}

void ItemPreview::SetData(std::shared_ptr<const ItemDollHouseSO> item, int id) {
  itemSO_ = std::move(item);
  idSprite_ = id;
  if (engine::ui::Image* image = imgPreview_.get(); image && itemSO_) {
    image->setSprite(itemSO_->Preview());
  }
  SetState();
}

// Both marks are hidden before the lock is worked out, so a cell given a second item does not keep
// the first one's mark. An item without a lock and one already among the stored unlocks both end
// unlocked and unmarked.
void ItemPreview::SetState() {
  SetShown(icAds_.get(), false);
  SetShown(icCoin_ ? &icCoin_->gameObject() : nullptr, false);
  isLock_ = false;
  if (!itemSO_ || itemSO_->TypeLock() == Configs::TYPE_LOCK::NONE || InUnlockList(*itemSO_)) return;
  isLock_ = true;
  if (itemSO_->TypeLock() == Configs::TYPE_LOCK::COIN) {
    if (PriceTag* tag = icCoin_.get()) {
      tag->gameObject().SetActive(true);
      tag->SetPrice(itemSO_->RequireCoin());
    }
  } else {
    SetShown(icAds_.get(), true);
  }
}

void ItemPreview::SelectPreview(bool isSelected) {
  // ResetItem does nothing while isLock_ is set, so the lock must be cleared before the cell is
  // chosen or its price or advertisement mark stays.
  if (isSelected) ResetItem();
  isSelected_ = isSelected;
  SetShown(icSelected_.get(), isSelected);
}

void ItemPreview::ResetItem() {
  if (isLock_) return;
  SetShown(icAds_.get(), false);
  SetShown(icCoin_ ? &icCoin_->gameObject() : nullptr, false);
}

void ItemPreview::OnClickItem() {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON);
  if (isLock_) {
    CheckUnlock();
    return;
  }
  // A tap on the cell already chosen only makes the sound; nothing is saved again.
  if (isSelected_) return;
  DollHouseController* house = DollHouseController::Instance();
  if (DollHouseScene* panel = house ? house->Panel() : nullptr) panel->SelectPreview(*this);
  SaveDataItem();
}

void ItemPreview::Unlocked() {
  // Cleared first, because choosing the cell below removes its lock marks only when it is
  // unlocked.
  isLock_ = false;
  if (itemSO_) StoreUnlock(*itemSO_);
  DollHouseController* house = DollHouseController::Instance();
  if (DollHouseScene* panel = house ? house->Panel() : nullptr) {
    panel->SelectPreview(*this);
  } else {
    SelectPreview(true);
  }
  SaveDataItem();
}

void ItemPreview::CheckUnlock() {
  if (!itemSO_) return;
  // isLock_ is only as fresh as the last SetState, so the stored unlocks are asked again before
  // anything is charged.
  if (InUnlockList(*itemSO_)) {
    isLock_ = false;
    if (!isSelected_) {
      DollHouseController* house = DollHouseController::Instance();
      if (DollHouseScene* panel = house ? house->Panel() : nullptr) panel->SelectPreview(*this);
    }
    return;
  }
  // The callback runs later, when the cell may be gone; the handle then gives null and nothing
  // happens.
  engine::Handle<ItemPreview> self(this);
  const auto unlock = [self] {
    if (ItemPreview* cell = self.get()) cell->Unlocked();
  };
  if (itemSO_->TypeLock() == Configs::TYPE_LOCK::ADS) {
    ShowRewardedAd(REWARDED_PLACEMENT, unlock);
    return;
  }
  // The exact price is enough: 300 coins against a price of 300 pass and leave 0.
  if (UserData::Coin() < itemSO_->RequireCoin()) {
    // Too few coins: the unlock view offers a rewarded advertisement instead.
    if (UIManager* ui = UIManager::Instance()) ui->ShowUnlockView(itemSO_->Preview(), unlock);
    return;
  }
  SDKManager::AddTrackingEventOnce(
      fmt::format("{}{}", Configs::KEY_DOLLHOUSE_BUY_PREFIX, itemSO_->IndexRoom()));
  UserData::SetCoin(UserData::Coin() - itemSO_->RequireCoin());
  spdlog::info("Doll house: bought item {} of room {} for {} coins", itemSO_->ItemID,
               itemSO_->IndexRoom(), itemSO_->RequireCoin());
  if (UIManager* ui = UIManager::Instance()) ui->UpdateCoin();
  Unlocked();
}

void ItemPreview::SaveDataItem() {
  DollHouseController* house = DollHouseController::Instance();
  if (!house || !itemSO_) return;
  house->SaveChoice(idSprite_, itemSO_->IndexRoom());
}

}  // namespace game
