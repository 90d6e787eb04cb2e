#pragma once
// The seven-day reward calendar popup. The day that can be claimed next
// carries a marker; the claim button takes it when today's claim is free,
// the claim-by-advert button when today's is used (a rewarded advertisement
// watched to the end claims it at once). After the seventh day neither shows
// and the "All received" caption does, until a later day restarts the cycle
// (the level controller's ResetDailyRewardCycle). The cells are filled on the
// first opening; later openings only move the marker.
//
// The view pauses the game, so its waits run on real time.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Routine.h"
#include "game/ui/popups/Popup.h"

namespace game {

class DailyRewardSO;
class ItemDailyReward;

class DailyRewardView : public Popup {
 public:
  static constexpr double SHOW_WAIT_SECONDS = 0.3;
  static constexpr float CELL_STAGGER_SECONDS = 0.1f;
  static constexpr double SHOW_SETTLE_SECONDS = 1.4;
  static constexpr double CLOSE_AFTER_SECONDS = 1.5;
  static constexpr std::string_view REWARDED_PLACEMENT = "daily_reward";

  // --- Template fields ------------------------------------------------------------
  // The calendar, day 1 first, and its cells in the same order.
  std::vector<std::shared_ptr<const DailyRewardSO>> data;
  std::vector<engine::Handle<ItemDailyReward>> items;
  engine::Handle<engine::GameObject> btnClaim;
  engine::Handle<engine::GameObject> btnSkip;
  engine::Handle<engine::GameObject> textAllReceived;
  // Parent of the flying coins.
  engine::Handle<engine::GameObject> effectSlot;

  // --- Operations -----------------------------------------------------------------
  void OnShow() override;
  void OnClickHide(bool isFade) override;
  // Fills every cell and marks the next day (first opening).
  void SetupData();
  // Marks the next day again (later openings).
  void CheckState();
  // Shows the claim button when today's claim is free, the claim-by-advert
  // button otherwise; returns whether today's claim is free.
  bool CheckValid();
  // False once all seven days are received: both buttons go and the caption
  // shows.
  bool CheckAvailbleReward();
  // Claims the next day: `isReward` when a rewarded advertisement paid for it.
  void OnClickClaim(bool isReward);
  // Asks for a rewarded advertisement; watched to the end, the next day is
  // claimed.
  void OnClickSkip();

  ItemDailyReward* UpcomingItem() const;
  bool IsInit() const { return isInit_; }
  bool IsClaiming() const { return isClaiming_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine PopCells();
  engine::Routine FinishClaim();
  void Claim();

  engine::Handle<ItemDailyReward> upcomingItem_;
  bool isInit_ = false;
  bool isClaiming_ = false;
};

}  // namespace game
