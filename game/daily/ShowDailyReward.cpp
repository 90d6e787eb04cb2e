/*
 * Opens the calendar after clearing the screen around it, and finds it again later.
 * DailyRewardView::OnClickHide brings back the settings button and the advert that are hidden
 * here.
 */
#include "game/daily/ShowDailyReward.h"

#include "game/daily/DailyRewardView.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/OpenView.h"

namespace game::daily {

void ShowDailyRewardView() {
  UIManager* ui = UIManager::Instance();
  if (ui == nullptr || ui->IsBlockConnection() || ui->IsShowPopup()) return;
  ui->EnableTextCoin(true);
  if (ServiceHub* services = ServiceHub::Instance()) services->appOpenAds().ShowMrec(false);
  ui->EnableSetting(false);
  // OnShow is called explicitly to start the cells' pop.
  if (DailyRewardView* view = OpenKeptView<DailyRewardView>(*ui, VIEW_PATH)) view->OnShow();
}

DailyRewardView* FindDailyRewardView(UIManager& ui) {
  return FindKeptView<DailyRewardView>(ui);
}

}  // namespace game::daily
