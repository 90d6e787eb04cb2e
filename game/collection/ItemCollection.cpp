/*
 * Shows one pack as a cell with picture, title, lock mask and chosen mark, and handles the tap on
 * it. The view calls InitItem first, which supplies the data and the way back to the view, then
 * SelectItem and UpdatePage as the choice changes. The cell does not decide whether it is chosen;
 * it passes the tap to the view and displays the answer.
 */
#include "game/collection/ItemCollection.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/collection/CollectionView.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/localization/Localization.h"
#include "game/localization/StaticText.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {

void ItemCollection::Awake() {
  BindButton(&gameObject(), this, [](ItemCollection& cell) { cell.OnClickItem(); });
}

void ItemCollection::OnEnable() {
  // The template and a fresh copy have no data until InitItem, which does this check itself.
  if (data_) CheckUnlock();
}

void ItemCollection::InitItem(std::shared_ptr<const CollectionDataSO> data, CollectionView* view) {
  data_ = std::move(data);
  view_ = view;
  if (!data_) return;
  if (engine::ui::Image* picture = preview.get()) {
    picture->setSprite(data_->Preview());
    // Has to follow setSprite, because the size is taken from the sprite just set.
    picture->SetNativeSize();
  }
  if (engine::ui::Image* back = bg.get(); back && data_->Bg()) back->setSprite(data_->Bg());
  if (engine::ui::Text* title = textTitle.get()) {
    if (auto* text = title->GetComponent<StaticText>()) {
      text->setTextData(data_->Title());
      text->Refresh();
    }
  }
  CheckUnlock();
}

void ItemCollection::CheckUnlock() {
  // A cell without data counts as locked, so its mask stays on.
  isUnlocked_ = data_ && collection::IsUnlocked(data_->Index());
  SetMask(!isUnlocked_);
}

void ItemCollection::SetMask(bool isLock) {
  for (const engine::Handle<engine::GameObject>& part : mask) {
    if (engine::GameObject* object = part.get()) object->SetActive(isLock);
  }
}

void ItemCollection::SelectItem(bool isSelected) {
  isSelected_ = isSelected;
  if (engine::GameObject* mark = iconSelect.get()) mark->SetActive(isSelected);
  if (engine::GameObject* badge = bgPage.get()) badge->SetActive(isSelected);
}

void ItemCollection::UpdatePage(int index) {
  // Slots count from 0 and the badge from 1, so slot 0 shows "1".
  if (engine::ui::Text* number = textPage.get()) number->setText(fmt::format("{}", index + 1));
}

void ItemCollection::OnClickItem() {
  if (!data_) return;
  // Read again at the tap, so a pack opened since the last check responds at once.
  CheckUnlock();
  if (!isUnlocked_) {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && data_->Detail()) {
      ui->ShowToast(std::string(data_->Detail()->TextFor(Localization::LanguageId())));
    }
    // Leaves before the view is reached, so tapping a locked pack cannot choose it, whether or not
    // a hint could be shown.
    return;
  }
  CollectionView* view = view_.get();
  if (view == nullptr) return;
  // Passing true stores the choice with this tap, so no separate confirmation is needed.
  view->OnSelectItem(*this, true);
  SDKManager::AddTrackingEventOnce(Configs::KEY_COLLECTION_USE);
}

}  // namespace game
