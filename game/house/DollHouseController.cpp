/*
 * Runs the doll house: it unlocks rooms, restores and saves furniture choices and doll places, and
 * turns taps into clicks on a room or a piece. OnAwake loads both files and builds the panel;
 * EnterHouse then puts the saved state on the rooms and moves the camera, and taps count once the
 * arrival callback has set isShown_. While isClickRoom_ is true a tap picks a room; otherwise it
 * picks a piece of roomSelected_, the open room that edits and saves work on. Rooms, cameras and
 * the panel are held by handles, so they are checked for null before use.
 */
#include "game/house/DollHouseController.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/DollHouseFiles.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseScene.h"
#include "game/house/ItemDollHouse.h"
#include "game/house/RoomController.h"
#include "game/ui/UIManager.h"

namespace game {

// --- Template fields and lookups ---------------------------------------------------------

std::vector<RoomController*> DollHouseController::ListRoom() const {
  std::vector<RoomController*> rooms;
  // A room that is gone stays in the list as null, so the positions of the others, which serve as
  // room indexes, do not shift.
  for (const auto& room : rooms_) rooms.push_back(room.get());
  return rooms;
}

void DollHouseController::SetListRoom(const std::vector<RoomController*>& rooms) {
  rooms_.clear();
  for (RoomController* room : rooms) rooms_.emplace_back(room);
}

RoomController* DollHouseController::Room(int index) const {
  // Indexes can come from saved records, so out of range gives null. A valid index can give null
  // too, when its room is gone.
  if (index < 0 || index >= static_cast<int>(rooms_.size())) return nullptr;
  return rooms_[static_cast<size_t>(index)].get();
}

std::filesystem::path DollHouseController::DataFolder() const {
  if (!dataFolder_.empty()) return dataFolder_;
  return GameWorld::Get().dataFolder();
}

// --- Life -----------------------------------------------------------------------------------

void DollHouseController::OnAwake() {
  LoadFromJson();
  LoadDollDataFromJson();
  if (engine::Camera* camera = camDollHouse_.get()) {
    // The house camera stays off until FrameRoom is given a room. CameraController learns of it
    // here, and LeaveHouse later asks for it through Cam_DollHouse.
    camera->setEnabled(false);
    if (CameraController* cameras = CameraController::Instance()) cameras->SetCam_DollHouse(camera);
  }
  ActiveTut(false);
  for (const auto& room : rooms_) {
    if (RoomController* r = room.get()) r->LockItemInRoom(true);
  }
  if (panelPrefab_) {
    engine::GameObject& made = engine::Instantiate(*panelPrefab_, world());
    // The object is kept apart from its DollHouseScene, so that OnDestroyed can remove the panel
    // even when the component was not found.
    panelObject_ = &made;
    panel_ = made.GetComponent<DollHouseScene>();
    if (!panel_) spdlog::error("Doll house: the panel template has no DollHouseScene");
  }
}

void DollHouseController::OnDestroyed() {
  if (engine::GameObject* panel = panelObject_.get()) world().Destroy(*panel);
}

// --- Entering and leaving -------------------------------------------------------------------

void DollHouseController::EnterHouse(std::function<void()> onArrived) {
  // Update ignores taps while this is false, so nothing can be clicked during the camera move.
  isShown_ = false;
  isClickRoom_ = true;
  // Rooms already counted as open lose their lock icon before the camera moves; UnlockRoom, with
  // its animation, waits for the arrival.
  UnlockIndexRoom(UserData::IndexUnlockRoom());
  SeatSavedDolls();
  InitData();
  // The camera move may outlast this controller. The callback then finds an empty handle and stops
  // without calling onArrived.
  engine::Handle<DollHouseController> self(this);
  auto arrive = [self, onArrived = std::move(onArrived)] {
    DollHouseController* house = self.get();
    if (!house) return;
    house->isShown_ = true;
    // The key is stored on the first arrival, so later visits do not start the pointer again.
    if (!UserData::CheckUniqueKey(Configs::KEY_CLICK_DOLL_HOUSE)) {
      UserData::SetUniqueKey(Configs::KEY_CLICK_DOLL_HOUSE);
      house->ActiveTut(true);
    }
    house->UnlockRoom();
    if (onArrived) onArrived();
  };
  if (CameraController* cameras = CameraController::Instance()) {
    cameras->MoveCamera(HOUSE_CAMERA_POSITION, 0.0f, false, 0.0f, std::move(arrive));
  } else {
    // Without a camera controller the arrival steps must still run, or isShown_ would stay false
    // and taps would be ignored.
    arrive();
  }
  spdlog::info("Doll house: entered ({} rooms, {} furniture choices, {} rooms with a doll)",
               rooms_.size(), choices_.ListDataToJson.size(), dolls_.ListIndexDollInRoom.size());
}

void DollHouseController::LeaveHouse() {
  isShown_ = false;
  ActiveTut(false);
  // Back at the home screen: its buttons come back.
  if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonWhenBuildHome(true);
  if (CameraController* cameras = CameraController::Instance();
      cameras && cameras->Cam_DollHouse()) {
    cameras->MoveToDailyBook();
  } else if (cameras) {
    cameras->MoveCamera(CameraController::DAILY_BOOK_POSITION, 0.0f, false, 0.0f, nullptr);
  }
  if (engine::Camera* camera = camDollHouse_.get()) camera->setEnabled(false);
  spdlog::info("Doll house: left");
}

// --- Files ----------------------------------------------------------------------------------

void DollHouseController::LoadFromJson() {
  choices_ = LoadChoicesFile(DataFolder());
}

void DollHouseController::LoadDollDataFromJson() {
  dolls_ = ValidDollRooms(LoadDollRoomsFile(DataFolder()));
}

void DollHouseController::SaveToJson() {
  SaveChoicesFile(DataFolder(), choices_);
}

void DollHouseController::SaveToJsonListDoll() {
  SaveDollRoomsFile(DataFolder(), dolls_);
}

// --- Rooms ----------------------------------------------------------------------------------

void DollHouseController::InitData() {
  const std::vector<SaveItemDataDollHouse>& records = choices_.ListDataToJson;
  for (size_t i = 0; i < records.size(); ++i) {
    // A record names its piece by position: IdRoom in rooms_, then Id in that room's ListItem. The
    // first record that does not fit ends the pass. If record 2 of five is bad, 0 and 1 are
    // applied and 2 to 4 are not, though choices_ still holds all five.
    const SaveItemDataDollHouse& record = records[i];
    RoomController* room = Room(record.IdRoom);
    const std::vector<ItemDollHouse*> pieces =
        room ? room->ListItem() : std::vector<ItemDollHouse*>{};
    ItemDollHouse* piece = record.Id >= 0 && record.Id < static_cast<int>(pieces.size())
                               ? pieces[static_cast<size_t>(record.Id)]
                               : nullptr;
    if (!piece || !piece->SetData(record.IdSprite)) {
      spdlog::warn(
          "Doll house: saved furniture choice {} (room {}, piece {}, item {}) does not fit "
          "the house; it and the ones after it are not applied",
          i, record.IdRoom, record.Id, record.IdSprite);
      return;
    }
  }
}

void DollHouseController::UnlockIndexRoom(int indexUnlock) {
  // The stored value is a count of open rooms, not an index, so it may equal the number of rooms.
  // With six rooms, 2 opens rooms 0 and 1, 9 is read as 6 and -1 as 0.
  const int rooms = static_cast<int>(rooms_.size());
  if (indexUnlock < 0 || indexUnlock > rooms) {
    const int nearest = std::clamp(indexUnlock, 0, rooms);
    spdlog::warn("Doll house: the stored \"index_unlock\" {} is outside 0..{}; read as {}",
                 indexUnlock, rooms, nearest);
    indexUnlock = nearest;
  }
  for (int i = 0; i < indexUnlock; ++i) {
    if (RoomController* room = Room(i)) room->ActiveIcLock(false);
  }
}

void DollHouseController::UnlockRoom() {
  const int level = UserData::CurrentLevel();
  for (const auto& handle : rooms_) {
    RoomController* room = handle.get();
    if (!room || room->OpenLevel() > level) continue;
    room->ActiveAnimUnLock();
    // Adding 1 turns the index into the count that UnlockIndexRoom reads: opening room 2 stores 3.
    UserData::SetIndexUnlockRoom(room->IndexRoom() + 1);
  }
  // The badge on the house button waits for the level of the first room
  // still locked; with every room open it has nothing more to wait for.
  int nextLevel = std::numeric_limits<int>::max();
  for (const auto& handle : rooms_) {
    if (const RoomController* room = handle.get(); room && room->OpenLevel() > level) {
      // At level 7, with rooms opening at 1, 5, 10 and 15, this ends at 10. With no locked room
      // left it stays at the largest int.
      nextLevel = std::min(nextLevel, room->OpenLevel());
    }
  }
  UserData::SetLevelUnLockNextRoom(nextLevel);
}

void DollHouseController::SeatSavedDolls() {
  const GameManager* manager = GameManager::Instance();
  // Without a manager the photo list is empty, so a stored photo number falls out of range below
  // and its room shows no doll.
  const auto photos = manager ? manager->dollPhotos().ListSpriteDoll()
                              : std::vector<std::shared_ptr<engine::Sprite>>{};
  for (int i = 0; i < DOLL_HOUSE_ROOM_COUNT; ++i) {
    RoomController* room = Room(i);
    if (!room) continue;
    const int stored = UserData::DollInRoom(i);
    // Tested before the range check, because an empty room is a normal state and should not be
    // logged.
    if (stored == UserData::NO_DOLL_IN_ROOM) {
      room->SetSpriteDoll(nullptr);
      room->SetIsHasDoll(false);
      continue;
    }
    if (stored < 0 || stored >= static_cast<int>(photos.size())) {
      spdlog::warn(
          "Doll house: \"doll_in_room{}\" names photo {}, but there are {} photos; the "
          "room shows no doll",
          i, stored, photos.size());
      // Just the room's display is cleared; the stored photo number stays as it is.
      room->SetSpriteDoll(nullptr);
      room->SetIsHasDoll(false);
      continue;
    }
    room->SetSpriteDoll(photos[static_cast<size_t>(stored)]);
    room->SetIsHasDoll(true);
  }
}

void DollHouseController::ActiveTut(bool isActive) {
  engine::GameObject* pointer = tut_.get();
  if (!pointer) return;
  // The pointer goes back to its rest position before that position is read again below. Otherwise
  // a second call in mid-bob would take the raised height as the rest, and the pointer would creep
  // upwards.
  if (tutBob_.IsActive()) {
    tutBob_.Kill();
    pointer->transform().setLocalPosition(tutRest_);
  }
  pointer->SetActive(isActive);
  if (!isActive) return;
  tutRest_ = pointer->transform().localPosition();
  tutBob_ =
      engine::tween::LocalMoveY(pointer->transform(), tutRest_.y + TUT_BOB_UNITS, TUT_BOB_SECONDS)
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
}

// --- The open room ---------------------------------------------------------------------------

void DollHouseController::CheckSetAnimItem(ItemDollHouse& item, int index) {
  RoomController* open = roomSelected_.get();
  if (open) {
    ItemDollHouse* selected = open->ItemSelected();
    // The animation passes from one piece to the other when the selection changes; with nothing
    // selected before, neither call is made here.
    if (selected && selected != &item) {
      selected->SetActiveAnim(false);
      item.SetActiveAnim(true);
    }
  }
  // The selection is stored in the room named by index, so it is recorded even when no room is
  // open.
  if (RoomController* room = Room(index)) room->SetItemSelected(&item);
  indexRoomSelected_ = index;
}

void DollHouseController::ScaleItemWWhenClick(const CatalogSO* catalog) {
  RoomController* open = roomSelected_.get();
  if (!open || !catalog) return;
  for (ItemDollHouse* piece : open->ListItem()) {
    // Catalogs are compared by address. The loop does not stop at a match: if several pieces share
    // the catalog, the last one stays selected.
    if (!piece || piece->Catalog() != catalog) continue;
    if (ItemDollHouse* selected = open->ItemSelected()) selected->SetActiveAnim(false);
    open->SetItemSelected(piece);
    piece->SetActiveAnim(true);
  }
}

void DollHouseController::UpdateItem(std::shared_ptr<const ItemDollHouseSO> item) {
  RoomController* open = roomSelected_.get();
  if (!open || !item) return;
  // With nothing selected, the piece that already shows an item with the same ItemID becomes the
  // selection. If there is none, nothing is updated.
  if (!open->ItemSelected()) {
    for (ItemDollHouse* piece : open->ListItem()) {
      if (piece && piece->ItemData() && piece->ItemData()->ItemID == item->ItemID) {
        open->SetItemSelected(piece);
        break;
      }
    }
  }
  if (ItemDollHouse* selected = open->ItemSelected()) selected->UpdateItem(std::move(item));
}

void DollHouseController::SaveChoice(int idSprite, int idRoom) {
  RoomController* open = roomSelected_.get();
  ItemDollHouse* piece = open ? open->ItemSelected() : nullptr;
  if (!piece) return;
  // The braces fill the record by position: piece, item, room. The file is then written at once,
  // so the choice does not depend on leaving the house.
  choices_.Choose({piece->Id(), idSprite, idRoom});
  SaveToJson();
}

void DollHouseController::ResetDataRoom() {
  RoomController* open = roomSelected_.get();
  if (!open) return;
  open->LockItemInRoom(true);
  // HandleTap goes back to picking rooms instead of pieces.
  isClickRoom_ = true;
  if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonClickDollHouse(true);
  if (ItemDollHouse* selected = open->ItemSelected()) selected->SetActiveAnim(false);
  open->SetItemSelected(nullptr);
  roomSelected_.reset();
}

void DollHouseController::SetSpriteDollInRoom() {
  RoomController* open = roomSelected_.get();
  if (!open) return;
  GameManager* manager = GameManager::Instance();
  RoomsWithDoll hasDoll{};
  for (int i = 0; i < DOLL_HOUSE_ROOM_COUNT; ++i) {
    if (const RoomController* room = Room(i)) hasDoll[static_cast<size_t>(i)] = room->IsHasDoll();
  }
  // The flags are gathered before any room changes, because PlaceDoll uses them to decide which
  // room, if any, gives up its doll.
  const DollPlacement placement = PlaceDoll(dolls_, hasDoll, open->IndexRoom());
  if (placement.evictedRoom) {
    if (RoomController* evicted = Room(*placement.evictedRoom)) {
      evicted->SetSpriteDoll(nullptr);
      evicted->SetIsHasDoll(false);
    }
    // Stored even when the room object is gone, so that SeatSavedDolls does not bring the evicted
    // doll back on the next visit.
    UserData::SetDollInRoom(*placement.evictedRoom, UserData::NO_DOLL_IN_ROOM);
  }
  const int photoCount =
      manager ? static_cast<int>(manager->dollPhotos().ListSpriteDoll().size()) : 0;
  open->SetSpriteDoll(manager ? manager->dollPhotos().GetSpriteDoll() : nullptr);
  open->SetIsHasDoll(true);
  // The last position in the photo list is stored, 3 when there are four photos, and
  // SeatSavedDolls later looks it up in the same list.
  UserData::SetDollInRoom(open->IndexRoom(), photoCount - 1);
  UserData::SetCountOfDoll(placement.countOfDoll);
  SaveToJsonListDoll();
  spdlog::info("Doll house: room {} shows doll photo {}{}", open->IndexRoom(), photoCount - 1,
               placement.evictedRoom
                   ? fmt::format(" (room {} gave up its doll)", *placement.evictedRoom)
                   : std::string());
}

void DollHouseController::FrameRoom(int index) {
  engine::Camera* camera = camDollHouse_.get();
  if (!camera) return;
  // Ends the earlier zoom and move first. Otherwise two tweens would write to the same camera, and
  // a pending zoom-out could switch it off after a new room was framed.
  engine::tween::Kill(camera->gameObject());
  // These values frame the whole house. They serve a negative index, which means zooming out, and
  // also a room without a framing entry.
  float size = CameraController::DOLL_HOUSE_ORTHO_SIZE;
  glm::vec3 position = CameraController::DOLL_HOUSE_LOCAL_POSITION;
  if (index >= 0) {
    camera->setEnabled(true);
    for (const DataMoveCamera& framing : framing_) {
      // The search does not stop at a match, so the last entry for a room wins.
      if (framing.IndexRoom != index) continue;
      size = framing.FOV;
      position = framing.PosMoveCamera;
    }
  }
  engine::Handle<engine::Camera> handle(camera);
  engine::tween::To(
      camera->gameObject(), [camera] { return camera->orthographicSize(); },
      [camera](float value) { camera->setOrthographicSize(value); }, size, ZOOM_SECONDS);
  auto move = engine::tween::LocalMove(camera->transform(), position, ZOOM_SECONDS);
  if (index < 0) {
    // The camera is switched off when the way back is finished, not at its start. The handle
    // covers a camera destroyed in the meantime.
    move.OnComplete([handle] {
      if (engine::Camera* done = handle.get()) done->setEnabled(false);
    });
  }
}

// --- Taps -------------------------------------------------------------------------------------

void DollHouseController::Update() {
  if (!isShown_) return;
  const engine::Input& input = world().input();
  if (!input.GetMouseButtonUp(0)) return;
  const UIManager* ui = UIManager::Instance();
  // A popup blocks the house wherever the tap lands, so it is checked besides the UI under the
  // pointer.
  if ((ui && ui->IsShowPopup()) || Utils::IsOverUI()) return;
  HandleTap(input.mousePosition());
}

void DollHouseController::HandleTap(glm::vec2 screen) {
  if (isClickRoom_) {
    // The ray must come from the camera that shows the target: the main one for choosing a room,
    // camDollHouse_, which FrameRoom moves, for the pieces of an open room.
    const engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return;
    for (const auto& handle : rooms_) {
      RoomController* room = handle.get();
      engine::BoxCollider* box = room ? room->collider() : nullptr;
      if (!box || room->IsLockShown()) continue;
      const engine::Ray ray = camera->ScreenPointToRay(screen);
      for (const engine::RaycastHit& hit : engine::physics::RaycastAll(world(), ray)) {
        // Any hit along the ray counts, so a collider in front does not hide the room. If the ray
        // meets several open rooms, the first in rooms_ gets the click.
        if (hit.collider.get() == box) {
          room->OnCLickRoom();
          return;
        }
      }
    }
    // A tap that misses the rooms ends here and does not go on to the pieces.
    return;
  }
  RoomController* open = roomSelected_.get();
  const engine::Camera* camera = camDollHouse_.get();
  if (!open || !camera || !camera->isActiveAndEnabled()) return;
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  // The hits form the outer loop here, so their order decides between overlapping pieces, not the
  // order of the list. A locked piece is passed over, and the tap can still reach another hit.
  for (const engine::RaycastHit& hit : engine::physics::RaycastAll(world(), ray)) {
    for (ItemDollHouse* piece : open->ListItem()) {
      if (piece && !piece->IsLock() && piece->collider() &&
          hit.collider.get() == piece->collider()) {
        piece->OnClickItem();
        return;
      }
    }
  }
}

}  // namespace game
