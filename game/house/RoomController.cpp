/*
 * Opens a room for furnishing and handles the cover of a locked one. OnCLickRoom makes the room
 * the house's selected one, lets its pieces take taps and gives its catalogues to the panel.
 * ActiveIcLock switches the three cover parts together, and ActiveAnimUnLock ends by calling it.
 */
#include "game/house/RoomController.h"

#include <fmt/format.h>

#include "engine/gfx/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/ItemDollHouse.h"
#include "game/house/SetShown.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr std::string_view EVENT_ROOM_PREFIX = "Dollhouse_room_";
constexpr float LOCK_SHAKE_DEGREES = 20.0f;

}  // namespace

std::vector<ItemDollHouse*> RoomController::ListItem() const {
  std::vector<ItemDollHouse*> items;
  // A piece that no longer exists leaves a null in its place, so callers must check the entries.
  for (const auto& item : items_) items.push_back(item.get());
  return items;
}

void RoomController::SetListItem(const std::vector<ItemDollHouse*>& items) {
  items_.clear();
  for (ItemDollHouse* item : items) items_.emplace_back(item);
}

bool RoomController::IsLockShown() const {
  const engine::GameObject* lock = icLock_.get();
  return lock && lock->activeSelf();
}

void RoomController::OnCLickRoom() {
  DollHouseController* house = DollHouseController::Instance();
  // The house's click flag gates the tap. It is cleared further down, so another tap on a room is
  // ignored until the flag is set again.
  if (!house || !house->IsClickRoom()) return;
  SDKManager::AddTrackingEventOnce(fmt::format("{}{}", EVENT_ROOM_PREFIX, indexRoom_));
  house->ActiveTut(false);
  DollHouseScene* panel = house->Panel();
  if (panel) {
    // The old tab choice and the pending caption go before InitData brings in this room's
    // catalogues.
    panel->ClearSelectedTab();
    panel->CancelCaptionReveal();
  }
  UIManager* ui = UIManager::Instance();
  if (ui) ui->ActiveButtonClickDollHouse(false);
  house->SetRoomSelected(this);
  house->SetIndexRoomSelected(indexRoom_);
  LockItemInRoom(false);
  house->SetIsClickRoom(false);
  house->FrameRoom(indexRoom_);
  if (panel) panel->InitData(catalogs_);
  if (ui) {
    ui->ActiveButtonClickDollHouse(false);
    ui->SetCameraForPopup();
  }
}

void RoomController::LockItemInRoom(bool isLock) {
  for (const auto& item : items_) {
    if (ItemDollHouse* piece = item.get()) piece->SetIsLock(isLock);
  }
}

void RoomController::SetSpriteDoll(std::shared_ptr<engine::Sprite> sprite) {
  engine::SpriteRenderer* renderer = spriteDoll_.get();
  if (!renderer) return;
  // A sprite 4.5 units tall is scaled by 9 / 4.5 = 2. A null sprite or one without height skips
  // this, which avoids a division by zero, and is still handed to the renderer.
  if (sprite && sprite->size().y > 0.0f) {
    renderer->transform().setLocalScale(DOLL_HEIGHT / sprite->size().y);
  }
  renderer->setSprite(std::move(sprite));
}

void RoomController::ActiveIcLock(bool isActive) {
  SetShown(icLock_.get(), isActive);
  SetShown(mask_.get(), isActive);
  SetShown(text_.get(), isActive);
}

void RoomController::ActiveAnimUnLock() {
  // The flag stays set until the last tween ends, so a second call cannot start another shake. The
  // shake and the shrinking take half of UNLOCK_SECONDS each, 1 second apiece.
  if (isUnlocking_ || !IsLockShown()) return;
  isUnlocking_ = true;
  engine::GameObject* lock = icLock_.get();
  engine::Handle<RoomController> self(this);
  engine::tween::ShakeRotation(lock->transform(), UNLOCK_SECONDS * 0.5f, LOCK_SHAKE_DEGREES)
      .OnComplete([self] {
        RoomController* room = self.get();
        // The room or its lock may have gone during the shake, so both are looked up again.
        if (!room || !room->icLock()) return;
        engine::tween::Scale(room->icLock()->transform(), 0.0f, room->UNLOCK_SECONDS * 0.5f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([self] {
              if (RoomController* done = self.get()) {
                done->ActiveIcLock(false);
                done->isUnlocking_ = false;
              }
            });
      });
}

}  // namespace game
