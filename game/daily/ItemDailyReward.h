#pragma once
// One day of the reward calendar: its title ("Day 3"), the coins it gives or
// the special box it holds, the marker of the day that can be claimed next
// and the mask of a claimed day. A box rocks and bursts open before its
// coins fly to the counter. The calendar pauses the game, so every motion
// here runs on real time.

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DailyReward.h"

namespace game {

class DailyRewardSO;

class ItemDailyReward : public engine::Component {
 public:
  // The glow behind a box turns this many degrees a second.
  static constexpr float HIGHLIGHT_DEGREES_PER_SECOND = -35.0f;
  // The pop of a cell when the calendar opens.
  static constexpr float REST_SCALE = 0.9f;
  static constexpr float POP_SCALE = 1.1f;
  static constexpr float POP_SECONDS = 0.2f;
  // A box rocks this far each way, this fast, bursts after BURST_SECONDS
  // and is open after OPEN_SECONDS.
  static constexpr float ROCK_DEGREES = 12.0f;
  static constexpr float ROCK_SECONDS = 0.15f;
  static constexpr double BURST_SECONDS = 1.3;
  static constexpr double OPEN_SECONDS = 2.5;
  static constexpr float BURST_SCALE = 1.6f;
  static constexpr float BURST_FADE_SECONDS = 0.6f;

  // --- Template fields ------------------------------------------------------------
  engine::Handle<engine::ui::Image> preview;       // the special box picture
  engine::Handle<engine::ui::Text> txtValue;       // the coin amount
  engine::Handle<engine::GameObject> mask;         // shown once claimed
  engine::Handle<engine::ui::Text> textTitle;      // "Day N"
  engine::Handle<engine::GameObject> iconNext;     // on the day that can be claimed
  engine::Handle<engine::GameObject> iconDiamond;  // copied for the coin flight
  engine::Handle<engine::GameObject> highLight;    // the turning glow
  engine::Handle<engine::GameObject> effects;      // the burst of an opening box

  // --- Operations -----------------------------------------------------------------
  // Shows day `index` (0-based) with `data`'s reward: a box not yet claimed
  // shows its picture, a coin day or a claimed box its amount.
  void InitItem(std::shared_ptr<const DailyRewardSO> data, int index);
  void SetState(Configs::DAILY_BONUS_STATE state);
  Configs::DAILY_BONUS_STATE State() const { return state_; }
  // The title in the current language: the word "Day" and the day number.
  void ChangeLanguage();
  // Pops from REST_SCALE to POP_SCALE and back after `delay` seconds.
  void ShowBox(float delay);
  // A coin day calls `callback` at once; a box day rocks, bursts after
  // BURST_SECONDS and calls it after OPEN_SECONDS.
  void CheckSpecialBox(std::function<void()> callback);
  // The day is claimed: the reward is paid (DailyRewardCalendar.h) and ten
  // coins fly from the cell's coin to the counter, under `effectSlot`.
  void OnClaim(engine::Transform& effectSlot);

  const std::shared_ptr<const DailyRewardSO>& Data() const { return data_; }
  int Index() const { return index_; }
  // A box is opening (between the claim and its callback).
  bool IsOpening() const { return isOpening_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine OpenBox(std::function<void()> callback);
  void ShowPicture(bool picture);

  std::shared_ptr<const DailyRewardSO> data_;
  int index_ = 0;
  Configs::DAILY_BONUS_STATE state_ = Configs::DAILY_BONUS_STATE::UNAVAILABLE;
  engine::Subscription language_;
  bool isOpening_ = false;
};

}  // namespace game
