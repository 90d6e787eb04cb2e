/*
 * Drives the daily calendar from opening to payout. OnEnable fills the cells the first time and
 * afterwards only moves the marker. upcomingItem_ is the cell a claim pays; while it is empty,
 * both claim buttons do nothing. A free claim and one earned by an advert meet in Claim, which
 * locks the popup, lets the cell open its box, stamps and pays in the callback and closes through
 * FinishClaim.
 */
#include "game/daily/DailyRewardView.h"

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/daily/DailyRewardCalendar.h"
#include "game/daily/DailyRewardSO.h"
#include "game/daily/ItemDailyReward.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "game/ui/popups/BindButton.h"
#include "game/ui/popups/RewardedAd.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

ItemDailyReward* DailyRewardView::UpcomingItem() const {
  return upcomingItem_.get();
}

void DailyRewardView::Awake() {
  Popup::Awake();
  BindButton(btnClaim.get(), this, [](DailyRewardView& view) { view.OnClickClaim(false); });
  BindButton(btnSkip.get(), this, [](DailyRewardView& view) { view.OnClickSkip(); });
}

void DailyRewardView::OnEnable() {
  Popup::OnEnable();
  if (isInit_) {
    CheckState();
  } else {
    SetupData();
  }
  if (engine::GameObject* close = btnClose()) close->SetActive(true);
}

// CheckValid runs before CheckAvailbleReward because the latter hides both buttons once every day
// is received; the other way round, one of them would show again. With NextDay() at 2, the cell at
// index 2 becomes upcomingItem_; a value past the last cell leaves it empty.
void DailyRewardView::SetupData() {
  CheckValid();
  const int claimed = daily::NextDay();
  upcomingItem_ = {};
  for (size_t i = 0; i < items.size(); ++i) {
    ItemDailyReward* cell = items[i].get();
    if (cell == nullptr) continue;
    const int day = static_cast<int>(i);
    cell->InitItem(i < data.size() ? data[i] : nullptr, day);
    // Must follow InitItem, which hides the marker and the mask that SetState may show.
    cell->SetState(daily::StateOfDay(day, claimed));
    if (day == claimed) upcomingItem_ = cell;
  }
  CheckAvailbleReward();
  isInit_ = true;
}

void DailyRewardView::OnDisable() {
  Popup::OnDisable();
  if (!isClaiming_) return;
  // Put away in the middle of a claim: nothing was paid, so the next opening
  // starts afresh.
  isClaiming_ = false;
  SetAllowClick(true);
}

void DailyRewardView::CheckState() {
  if (CheckAvailbleReward()) {
    const int next = daily::NextDay();
    // Bounds the lookup: with seven cells, only indices 0 to 6 are read.
    if (next < static_cast<int>(items.size())) {
      if (ItemDailyReward* cell = items[static_cast<size_t>(next)].get()) {
        upcomingItem_ = cell;
        cell->SetState(Configs::DAILY_BONUS_STATE::AVAILABLE);
      }
    }
    CheckValid();
  }
}

bool DailyRewardView::CheckValid() {
  const bool valid = Utils::CheckValidDailyBonus();
  Show(btnClaim, valid);
  Show(btnSkip, !valid);
  return valid;
}

bool DailyRewardView::CheckAvailbleReward() {
  const bool open = !daily::IsAllReceived();
  Show(textAllReceived, !open);
  if (!open) {
    Show(btnClaim, false);
    Show(btnSkip, false);
    upcomingItem_ = {};
  }
  return open;
}

void DailyRewardView::OnShow() {
  Popup::OnShow();
  if (UIManager* ui = UIManager::Instance()) ui->EnableDailyReward(false);
  StartCoroutine(PopCells());
}

// The loop starts all the pops in one pass and staggers them by their delays: cell 0 pops at once,
// cell 3 after 0.3 s, both counted from the end of the first wait.
engine::Routine DailyRewardView::PopCells() {
  co_await engine::WaitForSecondsRealtime(SHOW_WAIT_SECONDS);
  for (size_t i = 0; i < items.size(); ++i) {
    if (ItemDailyReward* cell = items[i].get()) {
      cell->ShowBox(static_cast<float>(i) * CELL_STAGGER_SECONDS);
    }
  }
  co_await engine::WaitForSecondsRealtime(SHOW_SETTLE_SECONDS);
}

void DailyRewardView::OnClickClaim(bool isReward) {
  if (!IsAllowClick() || isClaiming_ || !upcomingItem_) return;
  // The claim button only shows while today's claim is free; a tap that
  // arrives after the day changed under it is checked again.
  if (!isReward && !Utils::CheckValidDailyBonus()) {
    CheckValid();
    return;
  }
  Claim();
}

// Callers must have checked upcomingItem_, which is dereferenced here. Flags and buttons change
// before CheckSpecialBox because a coin day runs the callback inside that very call.
void DailyRewardView::Claim() {
  isClaiming_ = true;
  if (engine::GameObject* close = btnClose()) close->SetActive(false);
  SetAllowClick(false);
  Show(btnClaim, false);
  Show(btnSkip, false);
  engine::Handle<DailyRewardView> self(this);
  upcomingItem_->CheckSpecialBox([self] {
    DailyRewardView* view = self.get();
    if (view == nullptr) return;
    ItemDailyReward* cell = view->upcomingItem_.get();
    engine::GameObject* slot = view->effectSlot.get();
    // Stamped as it is paid, so a claim cut short (the view put away while
    // a box opens) leaves today's claim to be made again.
    Utils::SetTimeStamp();
    // Without an effect slot the coins fly under the view itself.
    if (cell != nullptr) cell->OnClaim(slot ? slot->transform() : view->transform());
    view->StartCoroutine(view->FinishClaim());
  });
}

engine::Routine DailyRewardView::FinishClaim() {
  co_await engine::WaitForSecondsRealtime(CLOSE_AFTER_SECONDS);
  // Clicks must be allowed again before OnClickHide, which returns at once while they are refused
  // and would leave the popup open.
  SetAllowClick(true);
  isClaiming_ = false;
  OnClickHide(false);
}

void DailyRewardView::OnClickSkip() {
  if (!IsAllowClick() || isClaiming_ || !upcomingItem_) return;
  engine::Handle<DailyRewardView> self(this);
  // The advert ends some time after the tap, so the callback checks the view, the claim flag and
  // the cell again. It then goes straight to Claim, past the free-claim check.
  ShowRewardedAd(REWARDED_PLACEMENT, [self] {
    DailyRewardView* view = self.get();
    if (view == nullptr || view->isClaiming_ || !view->upcomingItem_) return;
    view->Claim();
  });
}

void DailyRewardView::OnClickHide(bool isFade) {
  if (!IsAllowClick()) return;
  Popup::OnClickHide(isFade);
  if (engine::GameObject* close = btnClose()) close->SetActive(false);
  UIManager* ui = UIManager::Instance();
  if (ui == nullptr) return;
  // Gives back what ShowDailyRewardView and OnShow took away for the time the calendar was open.
  ui->EnableSetting(true);
  if (ServiceHub* services = ServiceHub::Instance()) services->appOpenAds().ShowMrec(true);
  ui->EnableDailyReward(true);
  ui->EnableCollection(true);
}

}  // namespace game
