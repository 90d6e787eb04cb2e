/*
 * Fills one catalogue tab and passes its tap on to the house and the panel. InitTab has to give
 * the tab a catalogue first, since a tap without one does nothing.
 */
#include "game/house/TabItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXManager.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {

void TabItem::Awake() {
  if (engine::ui::Button* button = button_.get()) {
    BindButton(&button->gameObject(), this, [](TabItem& tab) { tab.OnClickTab(); });
  }
}

void TabItem::InitTab(const CatalogSO* catalog) {
  // A plain pointer that the tab does not own: the catalogue must live as long as the tab shows
  // it.
  catalog_ = catalog;
  gameObject().SetActive(catalog != nullptr);
  if (engine::ui::Image* image = icon_.get(); image && catalog)
    image->setSprite(catalog->Preview());
  SetSelected(false);
}

void TabItem::SetSelected(bool isSelected) {
  if (engine::GameObject* mark = selectedMark_.get()) mark->SetActive(isSelected);
}

void TabItem::OnClickTab() {
  if (!catalog_) return;
  if (UIManager* ui = UIManager::Instance()) ui->SetCameraForPopup();
  DollHouseController* house = DollHouseController::Instance();
  if (house) house->ScaleItemWWhenClick(catalog_);
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::BUTTON);
  SetSelected(true);
  // The house has already scaled the catalogue's piece by now; without a house there is no panel
  // to tell either.
  if (DollHouseScene* panel = house ? house->Panel() : nullptr) panel->OnSelectCatalog(*this);
}

}  // namespace game
