#pragma once
// The reward popup: after a won battle (type 1 and above) the battle reward
// with a plain claim and a doubled claim through a rewarded advertisement;
// as a free reward (type 0) a small sum, only through an advertisement.
// Claiming throws ten coins to the coin counter, adds the coins at once,
// waits and closes. The view pauses the game, so everything it does runs on
// real time.

#include <array>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace game {

class RewardView : public Popup {
 public:
  static constexpr int FREE_REWARD = 0;
  static constexpr double CLOSE_AFTER = 1.2;
  static constexpr std::string_view REWARDED_PLACEMENT = "reward_view";

  // --- Template fields ------------------------------------------------------------
  engine::GameObject* iconDiamon() const { return iconDiamon_.get(); }
  void SetIconDiamon(engine::GameObject* icon) { iconDiamon_ = icon; }
  // Button groups: 0 the free reward's, 1 the battle reward's.
  engine::GameObject* layoutFree() const { return layoutBtn_[0].get(); }
  void SetLayoutFree(engine::GameObject* group) { layoutBtn_[0] = group; }
  engine::GameObject* layoutBattle() const { return layoutBtn_[1].get(); }
  void SetLayoutBattle(engine::GameObject* group) { layoutBtn_[1] = group; }
  // The free reward's advertisement button and the battle reward's two.
  engine::GameObject* btnFreeAds() const { return btnFreeAds_.get(); }
  void SetBtnFreeAds(engine::GameObject* button) { btnFreeAds_ = button; }
  engine::GameObject* btnClaim() const { return btnClaim_.get(); }
  void SetBtnClaim(engine::GameObject* button) { btnClaim_ = button; }
  engine::GameObject* btnClaimAds() const { return btnClaimAds_.get(); }
  void SetBtnClaimAds(engine::GameObject* button) { btnClaimAds_ = button; }
  engine::ui::Text* textRewardValue() const { return textRewardValue_.get(); }
  void SetTextRewardValue(engine::ui::Text* text) { textRewardValue_ = text; }
  int freeRewardValue() const { return freeRewardValue_; }
  void SetFreeRewardValue(int value) { freeRewardValue_ = value; }
  int battleRewardValue() const { return battleRewardValue_; }
  void SetBattleRewardValue(int value) { battleRewardValue_ = value; }

  // --- Operations -----------------------------------------------------------------
  // Shows the reward of `index` (0 free, any other a battle) and pops in.
  void SetType(int index);
  int typeReward() const { return typeReward_; }
  // The free reward's advertisement button.
  void OnClickReward();
  // The battle buttons: 0 the plain claim, 1 the doubled one.
  void OnClickClaim(int type);
  // The close button.
  void OnClickHide(bool isFade) override;
  // What a claim of the shown type pays: free, plain battle, doubled battle.
  int ValueOf(int claim) const;
  // A claim is under way: the buttons are gone until the next show.
  bool IsClaiming() const { return isClaiming_; }

 protected:
  void Awake() override;

 private:
  void StartClosing(int value);
  engine::Routine CollectCoins(int value);
  void ShowAmount(int value);
  // On the home screen of the main scene, outside the doll house, the
  // daily-reward button shows again.
  void ShowHomeButtons();

  engine::Handle<engine::GameObject> iconDiamon_;
  std::array<engine::Handle<engine::GameObject>, 2> layoutBtn_;
  engine::Handle<engine::GameObject> btnFreeAds_;
  engine::Handle<engine::GameObject> btnClaim_;
  engine::Handle<engine::GameObject> btnClaimAds_;
  engine::Handle<engine::ui::Text> textRewardValue_;
  int freeRewardValue_ = 50;
  int battleRewardValue_ = 100;
  int typeReward_ = 0;
  bool isClaiming_ = false;
};

}  // namespace game
