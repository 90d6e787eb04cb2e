#pragma once
// The doll house's state: its six rooms (unlocked as the story level
// rises), the open room and its selected piece, the furniture choices and
// the rooms showing a doll. It reads the two save files when it wakes and
// writes each whenever it changes (DollHouseFiles.h). The house prefab
// carries it on its root, with the rooms, the first-visit pointer and the
// doll-house camera, which zooms onto the open room; the furnishing panel
// is made from its own template beside it.
//
// States: closed (the main camera elsewhere), overview (rooms take taps, no
// room open), room open (its pieces take taps, the panel is up).

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRef.h"
#include "game/core/Singleton.h"
#include "game/dollhouse/DollHouseRecords.h"
#include "game/dollhouse/DollPlacement.h"
#include "game/house/DollHouseScene.h"
#include "game/house/RoomController.h"

namespace game {

class CatalogSO;
class DollHouseScene;
class ItemDollHouse;
class ItemDollHouseSO;
class RoomController;

// The doll-house camera's framing of one open room.
struct DataMoveCamera {
  int IndexRoom = 0;
  // Orthographic size (half the view height) while the room is open.
  float FOV = 10.0f;
  // Local position of the doll-house camera while the room is open.
  glm::vec3 PosMoveCamera{0.0f, 0.0f, -10.0f};
};

class DollHouseController : public Singleton<DollHouseController> {
 public:
  // What the house is drawn on: the doll-house camera sees only this layer.
  static constexpr int LAYER_DOLL_HOUSE = 14;
  // Where the main camera looks at the house, and how long the zoom takes.
  static constexpr glm::vec3 HOUSE_CAMERA_POSITION{40.0f, 0.0f, -65.0f};
  static constexpr float ZOOM_SECONDS = 1.0f;
  // The first-visit pointer bobs this far, once a second.
  static constexpr float TUT_BOB_UNITS = 0.8f;
  static constexpr float TUT_BOB_SECONDS = 0.5f;

  // --- Template fields --------------------------------------------------------------
  std::vector<RoomController*> ListRoom() const;
  void SetListRoom(const std::vector<RoomController*>& rooms);
  const std::vector<DataMoveCamera>& ListDataMoveCamera() const { return framing_; }
  void SetListDataMoveCamera(std::vector<DataMoveCamera> framing) { framing_ = std::move(framing); }
  engine::GameObject* tut() const { return tut_.get(); }
  void SetTut(engine::GameObject* pointer) { tut_ = pointer; }
  engine::Camera* camDollHouse() const { return camDollHouse_.get(); }
  void SetCamDollHouse(engine::Camera* camera) { camDollHouse_ = camera; }
  const std::shared_ptr<const engine::Prefab>& panelPrefab() const { return panelPrefab_; }
  void SetPanelPrefab(std::shared_ptr<const engine::Prefab> prefab) {
    panelPrefab_ = std::move(prefab);
  }

  // --- State ---------------------------------------------------------------------------
  const MyJson& ListDataConfigs() const { return choices_; }
  const DataDollInIndexRoom& DataDollDataInRoom() const { return dolls_; }
  int IndexRoomSelected() const { return indexRoomSelected_; }
  void SetIndexRoomSelected(int index) { indexRoomSelected_ = index; }
  RoomController* RoomSelected() const { return roomSelected_.get(); }
  void SetRoomSelected(RoomController* room) { roomSelected_ = room; }
  RoomController* Room(int index) const;
  bool IsClickRoom() const { return isClickRoom_; }
  void SetIsClickRoom(bool isClickRoom) { isClickRoom_ = isClickRoom; }
  // The main camera has arrived at the house and it has not been left since.
  bool IsShown() const { return isShown_; }
  DollHouseScene* Panel() const { return panel_.get(); }
  // Where the save files are kept (the game's data folder unless set).
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

  // --- Entering and leaving (the display's house and back buttons) --------------
  void EnterHouse(std::function<void()> onArrived);
  void LeaveHouse();

  // --- Files -----------------------------------------------------------------------------
  void LoadFromJson();
  void LoadDollDataFromJson();
  void SaveToJson();
  void SaveToJsonListDoll();

  // --- Rooms ------------------------------------------------------------------------------
  // Applies the saved furniture choices, in order, until one does not fit.
  void InitData();
  // Hides the locks of the rooms below `indexUnlock` at once.
  void UnlockIndexRoom(int indexUnlock);
  // Rooms whose level has come unlock with their animation; "index_unlock"
  // follows the last of them.
  void UnlockRoom();
  // Each room shows the doll its "doll_in_room" key names; a key that names
  // no photo reads as no doll (with a log line).
  void SeatSavedDolls();
  void ActiveTut(bool isActive);

  // --- The open room ---------------------------------------------------------------
  void CheckSetAnimItem(ItemDollHouse& item, int index);
  void ScaleItemWWhenClick(const CatalogSO* catalog);
  void UpdateItem(std::shared_ptr<const ItemDollHouseSO> item);
  // Records the open room's selected piece showing item `idSprite` of its
  // list, and saves the choices.
  void SaveChoice(int idSprite, int idRoom);
  void ResetDataRoom();
  // The open room shows the newest doll photo.
  void SetSpriteDollInRoom();
  // Zooms the doll-house camera onto room `index` (or back out for -1).
  void FrameRoom(int index);

 protected:
  void OnAwake() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  std::filesystem::path DataFolder() const;
  void HandleTap(glm::vec2 screen);

  std::vector<engine::Handle<RoomController>> rooms_;
  std::vector<DataMoveCamera> framing_;
  engine::Handle<engine::GameObject> tut_;
  engine::TweenRef tutBob_;
  glm::vec3 tutRest_{0.0f};
  engine::Handle<engine::Camera> camDollHouse_;
  std::shared_ptr<const engine::Prefab> panelPrefab_;
  engine::Handle<DollHouseScene> panel_;
  engine::Handle<engine::GameObject> panelObject_;

  MyJson choices_;
  DataDollInIndexRoom dolls_;
  int indexRoomSelected_ = 0;
  engine::Handle<RoomController> roomSelected_;
  bool isClickRoom_ = true;
  bool isShown_ = false;
  std::filesystem::path dataFolder_;
};

}  // namespace game
