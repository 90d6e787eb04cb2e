/*
 * Opens the collection popup through the kept-view helpers and finds it again later; only the
 * opening path checks that the UI is free to show it.
 */
#include "game/collection/ShowCollection.h"

#include "game/collection/CollectionView.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/OpenView.h"

namespace game::collection {

void ShowCollectionView() {
  UIManager* ui = UIManager::Instance();
  if (ui == nullptr || ui->IsBlockConnection() || ui->IsShowPopup()) return;
  if (CollectionView* view = OpenKeptView<CollectionView>(*ui, VIEW_PATH)) view->OnShow();
}

CollectionView* FindCollectionView(UIManager& ui) {
  return FindKeptView<CollectionView>(ui);
}

}  // namespace game::collection
