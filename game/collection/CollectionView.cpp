/*
 * Builds one cell per pack from a template and keeps the player's choice in step with the cells'
 * marks, page numbers and stored slots. A tap travels from the cell to OnSelectItem, which changes
 * the slots, corrects the marks and calls SaveData to store and renumber. Pack indices link slots
 * and cells, so this needs each pack's Index to equal its table position.
 */
#include "game/collection/CollectionView.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/collection/ItemCollection.h"
#include "game/core/UserData.h"
#include "game/ui/UIManager.h"

namespace game {

void CollectionView::OnEnable() {
  Popup::OnEnable();
  if (!isInit_) InitCollection();
  // Packs can be opened while the popup is closed, so cells kept from an earlier opening read
  // their lock again.
  for (const engine::Handle<ItemCollection>& cell : cells_) {
    if (ItemCollection* c = cell.get()) c->CheckUnlock();
  }
}

void CollectionView::InitCollection() {
  // Set before the checks, so OnEnable builds at most once, even when a needed field is missing.
  isInit_ = true;
  ItemCollection* templateCell = tempItem.get();
  engine::GameObject* parent = content.get();
  engine::Resources* resources = world().resources();
  if (templateCell == nullptr || parent == nullptr || resources == nullptr) return;
  templateCell->gameObject().SetActive(false);
  const auto& packs = collection::Packs();
  slots_ = collection::CollectionSlots::Restore(static_cast<int>(packs.size()));
  const auto* templateRect = templateCell->GetComponent<engine::ui::RectTransform>();
  const glm::vec2 origin = templateRect ? templateRect->anchoredPosition() : glm::vec2(0.0f);
  // Keeps the division and remainder below valid when content gives zero or negative columns.
  const int perRow = columns > 0 ? columns : 1;
  for (size_t i = 0; i < packs.size(); ++i) {
    engine::GameObject& object =
        resources->Instantiate(templateCell->gameObject(), &parent->transform());
    object.setName(fmt::format("Pack{}", i));
    object.SetActive(true);
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) {
      const int column = static_cast<int>(i) % perRow;
      const int row = static_cast<int>(i) / perRow;
      // Rows grow downwards, hence the minus: with two columns, steps of 420 and 440 and i = 3,
      // column and row are both 1 and the cell sits at origin + (420, -440).
      rect->setAnchoredPosition(origin + glm::vec2(column * columnStep, -row * rowStep));
    }
    ItemCollection* cell = object.GetComponent<ItemCollection>();
    if (cell == nullptr) continue;
    cell->InitItem(packs[i], this);
    cell->SelectItem(slots_.IsChosen(static_cast<int>(i)));
    cells_.emplace_back(cell);
  }
  // Runs after the loop because CellOf needs filled cells to number, and because Restore may have
  // put the stored slots in a new order.
  SaveData();
}

ItemCollection* CollectionView::CellOf(int index) const {
  for (const engine::Handle<ItemCollection>& cell : cells_) {
    ItemCollection* c = cell.get();
    // A cell without data cannot match and is passed over.
    if (c && c->Data() && c->Data()->Index() == index) return c;
  }
  return nullptr;
}

void CollectionView::OnSelectItem(ItemCollection& item, bool isUpdated) {
  if (!item.Data()) return;
  const int index = item.Data()->Index();
  // A copy, because Toggle changes the vector in place and the loop below needs the earlier
  // choice.
  const std::vector<int> before = slots_.Chosen();
  slots_.Toggle(index);
  // Whoever left the choice (the tapped pack, or the oldest one) loses its mark.
  for (int old : before) {
    if (!slots_.IsChosen(old)) {
      if (ItemCollection* cell = CellOf(old)) cell->SelectItem(false);
    }
  }
  // Covers both directions. Tapping 3 with {0, 1, 2} chosen unmarks 0 and marks 3; tapping 1 there
  // leaves {0, 2}.
  item.SelectItem(slots_.IsChosen(index));
  if (isUpdated) SaveData();
}

void CollectionView::SaveData() {
  slots_.Save();
  const std::vector<int>& chosen = slots_.Chosen();
  for (size_t slot = 0; slot < chosen.size(); ++slot) {
    // All chosen cells are renumbered, since removing one pack shifts those behind it. Cells
    // outside the choice keep their old number, which SelectItem has hidden with the badge.
    if (ItemCollection* cell = CellOf(chosen[slot])) cell->UpdatePage(static_cast<int>(slot));
  }
  spdlog::info("Collection: chosen packs {}", fmt::join(chosen, ", "));
}

void CollectionView::OnShow() {
  Popup::OnShow();
  if (UIManager* ui = UIManager::Instance()) ui->EnableDailyReward(false);
  // Opening the popup counts as having seen the new packs, so the flag set by UnlockNextPack is
  // cleared here.
  UserData::SetIsNotifyNewCollection(false);
}

void CollectionView::OnClickHide(bool isFade) {
  // Checked before the base call, so a refused click changes neither the popup nor the buttons
  // around it.
  if (!IsAllowClick()) return;
  Popup::OnClickHide(isFade);
  if (UIManager* ui = UIManager::Instance()) {
    ui->EnableDailyReward(true);
    ui->EnableCollection(true);
  }
}

}  // namespace game
