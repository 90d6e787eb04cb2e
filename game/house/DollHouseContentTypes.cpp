/*
 * Tells the content system which doll house components exist and how each named field is read from
 * and written to a live object. One entry function registers the data types and then calls three
 * helpers: one for the controller, one for the rooms and their furniture, one for the panel with
 * its tabs and previews. Fields bound by a getter and setter pair go through the component's own
 * setter on loading, while public members are bound by pointer. The strings are the keys content
 * uses, so renaming one means changing the content with it.
 */
#include "game/house/DollHouseContentTypes.h"

#include <memory>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PriceTag.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/DollHouseSetup.h"
#include "game/house/ItemDollHouse.h"
#include "game/house/ItemPreview.h"
#include "game/house/RoomController.h"
#include "game/house/TabItem.h"

namespace game {
namespace {

using CatalogList = std::vector<std::shared_ptr<const CatalogSO>>;

void RegisterController(engine::ComponentRegistry& types) {
  // IndexRoom is matched against the room asked for, so the order of the framing entries does not
  // follow the rooms. FOV ends up as an orthographic size: DollHouseController::FrameRoom writes
  // it to the camera's orthographicSize.
  types.RegisterStruct<DataMoveCamera>("DataMoveCamera")
      .Field("IndexRoom", &DataMoveCamera::IndexRoom)
      .Field("FOV", &DataMoveCamera::FOV)
      .Field("PosMoveCamera", &DataMoveCamera::PosMoveCamera);
  // The order of ListRoom matters: DollHouseController::Room takes a position in this list as the
  // room's index, and the saved furniture choices and doll places name rooms by that number.
  types.RegisterComponent<DollHouseController>("DollHouseController")
      .Field(
          "ListRoom", [](const DollHouseController& c) { return c.ListRoom(); },
          [](DollHouseController& c, std::vector<RoomController*> rooms) { c.SetListRoom(rooms); })
      .Field(
          "ListDataMoveCamera", [](const DollHouseController& c) { return c.ListDataMoveCamera(); },
          [](DollHouseController& c, std::vector<DataMoveCamera> framing) {
            c.SetListDataMoveCamera(std::move(framing));
          })
      .Field(
          "_tut", [](const DollHouseController& c) { return c.tut(); },
          [](DollHouseController& c, engine::GameObject* pointer) { c.SetTut(pointer); })
      .Field(
          "camDollHouse", [](const DollHouseController& c) { return c.camDollHouse(); },
          [](DollHouseController& c, engine::Camera* camera) { c.SetCamDollHouse(camera); })
      .Field(
          "panel", [](const DollHouseController& c) { return c.panelPrefab(); },
          [](DollHouseController& c, std::shared_ptr<const engine::Prefab> prefab) {
            // This is a template and not an object of the scene: the controller instantiates it in
            // OnAwake, and makes no panel when the field is empty.
            c.SetPanelPrefab(std::move(prefab));
          });
  types.RegisterComponent<DollHouseSetup>("DollHouseSetup").Field("house", &DollHouseSetup::house);
}

// Registers the room and the furniture piece together, since a room lists its pieces and the two
// depend on matching numbers.
void RegisterRoom(engine::ComponentRegistry& types) {
  // The controller uses both _indexRoom and the position in ListRoom for the same room: UnlockRoom
  // stores _indexRoom + 1, and UnlockIndexRoom counts that many positions. Content has to keep the
  // two equal. A room opens once the player's level reaches _openLevel, so 5 opens at level 5. The
  // order of _listItem is also part of the saved data, because a saved choice finds its piece by
  // position there.
  types.RegisterComponent<RoomController>("RoomController")
      .Field(
          "_indexRoom", [](const RoomController& r) { return r.IndexRoom(); },
          [](RoomController& r, int index) { r.SetIndexRoom(index); })
      .Field(
          "_openLevel", [](const RoomController& r) { return r.OpenLevel(); },
          [](RoomController& r, int level) { r.SetOpenLevel(level); })
      .Field(
          "_listCatalogInRoom", [](const RoomController& r) { return r.ListCatalogInRoom(); },
          [](RoomController& r, CatalogList list) { r.SetListCatalogInRoom(std::move(list)); })
      .Field(
          "_listItem", [](const RoomController& r) { return r.ListItem(); },
          [](RoomController& r, std::vector<ItemDollHouse*> items) { r.SetListItem(items); })
      .Field(
          "_spriteDoll", [](const RoomController& r) { return r.spriteDoll(); },
          [](RoomController& r, engine::SpriteRenderer* s) { r.SetSpriteDollRenderer(s); })
      .Field(
          "_icLock", [](const RoomController& r) { return r.icLock(); },
          [](RoomController& r, engine::GameObject* o) { r.SetIcLock(o); })
      .Field(
          "_mask", [](const RoomController& r) { return r.mask(); },
          [](RoomController& r, engine::GameObject* o) { r.SetMask(o); })
      .Field(
          "_text", [](const RoomController& r) { return r.text(); },
          [](RoomController& r, engine::GameObject* o) { r.SetText(o); })
      .Field(
          "collider", [](const RoomController& r) { return r.collider(); },
          [](RoomController& r, engine::BoxCollider* b) { r.SetCollider(b); });
  // SaveChoice stores _id, and InitData later uses that number as a position in the room's
  // _listItem, so a piece's _id must equal its place in that list. The key "_indexRooom" has three
  // o's, and content must spell it the same way. A piece without a collider is passed over when
  // the player taps.
  types.RegisterComponent<ItemDollHouse>("ItemDollHouse")
      .Field(
          "_id", [](const ItemDollHouse& i) { return i.Id(); },
          [](ItemDollHouse& i, int id) { i.SetId(id); })
      .Field(
          "_indexRooom", [](const ItemDollHouse& i) { return i.IndexRoom(); },
          [](ItemDollHouse& i, int room) { i.SetIndexRoom(room); })
      .Field(
          "_catalog", [](const ItemDollHouse& i) { return i.CatalogAsset(); },
          [](ItemDollHouse& i, std::shared_ptr<const CatalogSO> c) {
            i.SetCatalogAsset(std::move(c));
          })
      .Field(
          "_spriteRenderer", [](const ItemDollHouse& i) { return i.spriteRenderer(); },
          [](ItemDollHouse& i, engine::SpriteRenderer* s) { i.SetSpriteRenderer(s); })
      .Field(
          "collider", [](const ItemDollHouse& i) { return i.collider(); },
          [](ItemDollHouse& i, engine::BoxCollider* b) { i.SetCollider(b); });
}

void RegisterPanel(engine::ComponentRegistry& types) {
  types.RegisterComponent<TabItem>("TabItem")
      .Field(
          "icon", [](const TabItem& t) { return t.icon(); },
          [](TabItem& t, engine::ui::Image* i) { t.SetIcon(i); })
      .Field(
          "selectedMark", [](const TabItem& t) { return t.selectedMark(); },
          [](TabItem& t, engine::GameObject* o) { t.SetSelectedMark(o); })
      .Field(
          "button", [](const TabItem& t) { return t.button(); },
          [](TabItem& t, engine::ui::Button* b) { t.SetButton(b); });
  // The _icCoin field takes a PriceTag component, while its neighbours _icAds and _icSelected take
  // whole objects.
  types.RegisterComponent<ItemPreview>("ItemPreview")
      .Field(
          "_imgPreview", [](const ItemPreview& p) { return p.imgPreview(); },
          [](ItemPreview& p, engine::ui::Image* i) { p.SetImgPreview(i); })
      .Field(
          "_icAds", [](const ItemPreview& p) { return p.icAds(); },
          [](ItemPreview& p, engine::GameObject* o) { p.SetIcAds(o); })
      .Field(
          "_icCoin", [](const ItemPreview& p) { return p.icCoin(); },
          [](ItemPreview& p, PriceTag* t) { p.SetIcCoin(t); })
      .Field(
          "_icSelected", [](const ItemPreview& p) { return p.icSelected(); },
          [](ItemPreview& p, engine::GameObject* o) { p.SetIcSelected(o); })
      .Field(
          "button", [](const ItemPreview& p) { return p.button(); },
          [](ItemPreview& p, engine::ui::Button* b) { p.SetButton(b); });
  // This component has to sit on the object the controller's panel template creates, because
  // OnAwake looks for it there with GetComponent and logs an error when it is not found.
  types.RegisterComponent<DollHouseScene>("DollHouseScene")
      .Field(
          "panel", [](const DollHouseScene& s) { return s.panel(); },
          [](DollHouseScene& s, engine::ui::RectTransform* r) { s.SetPanel(r); })
      .Field(
          "_previewContent", [](const DollHouseScene& s) { return s.previewContent(); },
          [](DollHouseScene& s, engine::Transform* t) { s.SetPreviewContent(t); })
      .Field(
          "_templateItemPreview", [](const DollHouseScene& s) { return s.templateItemPreview(); },
          [](DollHouseScene& s, ItemPreview* p) { s.SetTemplateItemPreview(p); })
      .Field(
          "_listTab", [](const DollHouseScene& s) { return s.ListTab(); },
          [](DollHouseScene& s, std::vector<TabItem*> tabs) { s.SetListTab(tabs); })
      .Field(
          "_btnPutDoll", [](const DollHouseScene& s) { return s.btnPutDoll(); },
          [](DollHouseScene& s, engine::ui::Button* b) { s.SetBtnPutDoll(b); })
      .Field(
          "btnDone", [](const DollHouseScene& s) { return s.btnDone(); },
          [](DollHouseScene& s, engine::ui::Button* b) { s.SetBtnDone(b); });
}

}  // namespace

void RegisterDollHouseContentTypes(engine::ComponentRegistry& types) {
  // The data types go ahead of the components, whose fields refer to catalog assets.
  RegisterDollHouseDataTypes(types);
  RegisterController(types);
  RegisterRoom(types);
  RegisterPanel(types);
}

}  // namespace game
