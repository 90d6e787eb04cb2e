/*
 * Carries a room's catalogues down to the item shown on its selected piece. InitData slides the
 * panel up and hands one catalogue to each tab, selecting a tab refills the strip, and selecting a
 * cell passes its item to the controller. The strip is a pool: cell i stands for itemData_[i], and
 * cells past the end of the list are hidden rather than removed. The open room and its piece are
 * read from the controller whenever the strip is filled, so they must be set before a tab is
 * selected.
 */
#include "game/house/DollHouseScene.h"

#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/ItemDollHouse.h"
#include "game/house/ItemPreview.h"
#include "game/house/RoomController.h"
#include "game/house/RoomItems.h"
#include "game/house/TabItem.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {

// Entries can be null: a handle that yields nothing still fills its place, so positions match
// tabs_ and callers must test each entry.
std::vector<TabItem*> DollHouseScene::ListTab() const {
  std::vector<TabItem*> tabs;
  for (const auto& tab : tabs_) tabs.push_back(tab.get());
  return tabs;
}

void DollHouseScene::SetListTab(const std::vector<TabItem*>& tabs) {
  tabs_.clear();
  for (TabItem* tab : tabs) tabs_.emplace_back(tab);
}

std::vector<ItemPreview*> DollHouseScene::ListPreview() const {
  std::vector<ItemPreview*> cells;
  for (const auto& cell : previews_) cells.push_back(cell.get());
  return cells;
}

// The template cell is only a source for copies, so it is hidden here; AddPreviewContent switches
// each copy on again.
void DollHouseScene::Awake() {
  if (engine::ui::Button* done = btnDone_.get()) {
    BindButton(&done->gameObject(), this, [](DollHouseScene& panel) { panel.OnClickDone(); });
  }
  if (engine::ui::Button* put = btnPutDoll_.get()) {
    BindButton(&put->gameObject(), this, [](DollHouseScene& panel) { panel.OnClickPutDoll(); });
  }
  if (ItemPreview* cell = template_.get()) cell->gameObject().SetActive(false);
  if (engine::ui::RectTransform* rect = panel_.get()) rect->setAnchoredPosition({0.0f, HIDDEN_Y});
  SetActivePutDoll(false);
}

// Without this, a room that starts on the same tab as the last one would keep the old strip,
// because OnSelectCatalog returns at once for the tab already selected.
void DollHouseScene::ClearSelectedTab() {
  if (TabItem* tab = selectedTab_.get()) tab->SetSelected(false);
  selectedTab_.reset();
}

void DollHouseScene::InitData(const std::vector<std::shared_ptr<const CatalogSO>>& list) {
  // Before the first finished doll there is no photo to place.
  const GameManager* manager = GameManager::Instance();
  SetActivePutDoll(manager && manager->dollPhotos().GetSpriteDoll());
  isOpen_ = true;
  if (engine::ui::RectTransform* rect = panel_.get()) {
    rect->setAnchoredPosition({0.0f, HIDDEN_Y});
    // A slide down started by OnClickDone may still be running; it has to end before the slide up
    // starts, or both would move the same rect.
    engine::tween::Kill(rect->gameObject());
    engine::tween::AnchorPosY(*rect, SHOWN_Y, SLIDE_IN_SECONDS);
  }
  SetDataTab(list);
}

// Tabs and catalogues pair up by position. With four tabs and two catalogues, tabs 2 and 3 are
// given null; with more catalogues than tabs, the extra ones get no tab and only the warning tells
// of them.
void DollHouseScene::SetDataTab(const std::vector<std::shared_ptr<const CatalogSO>>& list) {
  // The tabs are handed raw pointers, so this copy of the list shares ownership of the catalogues
  // for the panel.
  catalogs_ = list;
  if (list.size() > tabs_.size()) {
    spdlog::warn("Doll house: the room offers {} catalogues but the panel has {} tabs", list.size(),
                 tabs_.size());
  }
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (TabItem* tab = tabs_[i].get()) tab->InitTab(i < list.size() ? list[i].get() : nullptr);
  }
  if (!tabs_.empty() && !list.empty()) {
    if (TabItem* first = tabs_.front().get()) first->OnClickTab();
  }
}

void DollHouseScene::OnSelectCatalog(TabItem& tab) {
  if (selectedTab_.get() == &tab) return;
  if (TabItem* old = selectedTab_.get()) old->SetSelected(false);
  selectedTab_ = &tab;
  tab.SetSelected(true);
  if (tab.Catalog()) UpdatePreviewContent(*tab.Catalog());
  if (UIManager* ui = UIManager::Instance()) ui->SetCameraForPopup();
}

// Refills the strip with the catalogue's items for the open room and marks the one the selected
// piece is showing. The old selection is dropped first because its cell is about to stand for
// another item. Without a selected piece no cell is marked.
void DollHouseScene::UpdatePreviewContent(const CatalogSO& catalog) {
  if (ItemPreview* old = selectedPreview_.get()) old->SelectPreview(false);
  selectedPreview_.reset();
  const DollHouseController* house = DollHouseController::Instance();
  const int room = house ? house->IndexRoomSelected() : 0;
  engine::Resources* resources = world().resources();
  itemData_ = resources ? RoomItems(*resources, catalog, room)
                        : std::vector<std::shared_ptr<const ItemDollHouseSO>>{};
  spdlog::debug("!DataEditor: Update preview content {}", itemData_.size());
  const RoomController* open = house ? house->RoomSelected() : nullptr;
  const ItemDollHouse* piece = open ? open->ItemSelected() : nullptr;
  const ItemDollHouseSO* current = piece ? piece->ItemData() : nullptr;
  for (size_t i = 0; i < itemData_.size(); ++i) {
    AddPreviewContent(itemData_[i], static_cast<int>(i), false);
    ItemPreview* cell = previews_[i].get();
    if (!cell || !piece) continue;
    // This compares addresses, not contents: a cell is marked only when the list holds the very
    // object the piece shows.
    const bool chosen = itemData_[i].get() == current;
    cell->SelectPreview(chosen);
    if (chosen) selectedPreview_ = cell;
  }
  // Going from five items to three leaves cells 3 and 4 over from the longer list; they are hidden
  // and wait for reuse.
  for (size_t i = itemData_.size(); i < previews_.size(); ++i) {
    if (ItemPreview* cell = previews_[i].get()) cell->gameObject().SetActive(false);
  }
}

// Fills the cell at `index`, copying the template when that place is empty or its cell is gone.
// Call it with indices rising from 0: a new cell beyond the end is appended, so a skipped index
// would put it at the wrong place in previews_.
void DollHouseScene::AddPreviewContent(std::shared_ptr<const ItemDollHouseSO> data, int index,
                                       bool isSelected) {
  const auto at = static_cast<size_t>(index);
  ItemPreview* cell = at < previews_.size() ? previews_[at].get() : nullptr;
  if (!cell) {
    ItemPreview* original = template_.get();
    engine::Resources* resources = world().resources();
    if (!original || !resources) return;
    engine::GameObject& made = resources->Instantiate(original->gameObject(), previewContent());
    cell = made.GetComponent<ItemPreview>();
    if (!cell) return;
    if (at < previews_.size()) {
      previews_[at] = cell;
    } else {
      previews_.emplace_back(cell);
    }
  }
  cell->gameObject().SetActive(true);
  cell->transform().setLocalScale(1.0f);
  if (auto* rect = cell->gameObject().GetComponent<engine::ui::RectTransform>()) {
    rect->setAnchoredPosition({CELL_FIRST_X + CELL_STEP * static_cast<float>(index), 0.0f});
  }
  if (engine::Transform* content = previewContent()) {
    if (auto* strip = content->gameObject().GetComponent<engine::ui::RectTransform>()) {
      // The strip is sized as if this cell were the last, so the final call decides. For index 2
      // the cell stands at 145 + 550 = 695 and the width is 290 + 550 = 840, leaving the same 145
      // on the right as on the left.
      const float width = CELL_FIRST_X * 2.0f + CELL_STEP * static_cast<float>(index);
      strip->setSizeDelta({width, strip->sizeDelta().y});
    }
  }
  cell->SetData(std::move(data), index);
  if (isSelected) cell->SelectPreview(true);
}

void DollHouseScene::SelectPreview(ItemPreview& preview) {
  // The old cell is cleared before the new one is marked, so choosing the same cell again still
  // leaves it marked.
  if (ItemPreview* old = selectedPreview_.get()) old->SelectPreview(false);
  selectedPreview_ = &preview;
  preview.SelectPreview(true);
  if (preview.ItemSO()) {
    if (DollHouseController* house = DollHouseController::Instance()) {
      house->UpdateItem(preview.ItemSO());
    }
  }
}

void DollHouseScene::OnClickDone() {
  SetActivePutDoll(false);
  // The panel counts as closed from here on, although it takes another second to slide out of
  // view.
  isOpen_ = false;
  if (UIManager* ui = UIManager::Instance()) ui->ActiveButtonClickDollHouse(true);
  if (engine::ui::RectTransform* rect = panel_.get()) {
    engine::tween::Kill(rect->gameObject());
    engine::tween::AnchorPosY(*rect, HIDDEN_Y, SLIDE_IN_SECONDS);
  }
  if (DollHouseController* house = DollHouseController::Instance()) {
    house->FrameRoom(-1);
    house->ResetDataRoom();
  }
  // Any reveal still waiting is stopped first, so at most one is pending and the handle refers to
  // the newest.
  CancelCaptionReveal();
  enableClickRoom_ = StartCoroutine(RevealCaption());
}

engine::Routine DollHouseScene::RevealCaption() {
  // This wait is half the slide's length, so the caption returns while the panel is still moving
  // down. The manager is looked up only after the wait.
  co_await engine::WaitForSeconds(CAPTION_DELAY_SECONDS);
  if (UIManager* ui = UIManager::Instance()) ui->ShowDollHouseCaption(true);
}

void DollHouseScene::CancelCaptionReveal() {
  StopCoroutine(enableClickRoom_);
  enableClickRoom_ = {};
}

void DollHouseScene::OnClickPutDoll() {
  SDKManager::AddTrackingEventOnce(Configs::KEY_DOLLHOUSE_PLACE);
  if (DollHouseController* house = DollHouseController::Instance()) house->SetSpriteDollInRoom();
}

void DollHouseScene::SetActivePutDoll(bool isActive) {
  if (engine::ui::Button* put = btnPutDoll_.get()) put->gameObject().SetActive(isActive);
}

}  // namespace game
