/*
 * Ties a popup to the connection block kept by the UI manager. Closing clears that block first and
 * only then asks for the collection button, a request the manager refuses while blocked. A
 * successful retry takes the same closing path, so the block is lifted there too.
 */
#include "game/ui/popups/ConnectionView.h"

#include <spdlog/spdlog.h>

#include "game/core/Utils.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/Localization.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"

namespace game {

void ConnectionView::Awake() {
  Popup::Awake();
  BindButton(btnRetry_.get(), this, [](ConnectionView& view) { view.OnClickRetry(); });
}

void ConnectionView::OnShow() {
  Popup::OnShow();
  if (UIManager* ui = UIManager::Instance()) ui->EnableDailyReward(false);
}

void ConnectionView::OnClickHide(bool isFade) {
  // Checked before anything else, so an ignored click leaves the block in place.
  if (!IsAllowClick()) return;
  UIManager* ui = UIManager::Instance();
  if (ui != nullptr) ui->SetIsBlockConnection(false);
  Popup::OnClickHide(isFade);
  if (ui != nullptr) ui->EnableCollection(true);
}

void ConnectionView::OnClickRetry() {
  if (Utils::CheckInternetConnection()) {
    OnClickHide(false);
    return;
  }
  spdlog::info("Still offline: the lost-connection view stays");
  UIManager* ui = UIManager::Instance();
  const Localization* texts = Localization::Instance();
  if (ui != nullptr && texts != nullptr) {
    ui->ShowToast(texts->GetStr(InterfaceTexts::STILL_NO_CONNECTION));
  }
}

}  // namespace game
