#pragma once
// The popup at the end of a story: fireworks, the coin reward and two ways
// to claim it, plain (100 coins; it fades in after two seconds, so a quick
// tap cannot skip the offer) or by a rewarded advertisement (300 coins).
// Claiming throws ten coins to the coin counter, adds the coins, waits and
// closes; once closed, OnClosed tells the level to go on with the story.
// Everything after the show runs on game time.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace game {

class StoryComplete : public Popup {
 public:
  static constexpr int PLAIN_REWARD = 100;
  static constexpr int ADS_REWARD = 300;
  // The plain claim waits, then fades in, and only then can be tapped.
  static constexpr float PLAIN_CLAIM_DELAY = 2.0f;
  static constexpr float PLAIN_CLAIM_FADE = 0.5f;
  // One firework every half second of game time.
  static constexpr double FIREWORK_INTERVAL = 0.5;
  // After the coins leave: the coins are added, then the popup closes.
  static constexpr double ADD_COINS_AFTER = 1.0;
  static constexpr double CLOSE_AFTER = 1.2;
  // Where the panel sits, with and without the medium rectangle in play.
  static constexpr glm::vec2 PANEL_POS_WITH_MREC{0.0f, -150.0f};
  static constexpr glm::vec2 PANEL_POS{0.0f, 81.0f};
  static constexpr std::string_view REWARDED_PLACEMENT = "story_complete";

  // --- Template fields ------------------------------------------------------------
  engine::GameObject* btnAds() const { return btnAds_.get(); }
  void SetBtnAds(engine::GameObject* button) { btnAds_ = button; }
  engine::ui::CanvasGroup* btnNothanks() const { return btnNothanks_.get(); }
  void SetBtnNothanks(engine::ui::CanvasGroup* group) { btnNothanks_ = group; }
  std::vector<engine::ParticleEmitter*> fireWork() const;
  void SetFireWork(std::vector<engine::ParticleEmitter*> effects);
  engine::GameObject* iconDiamon() const { return iconDiamon_.get(); }
  void SetIconDiamon(engine::GameObject* icon) { iconDiamon_ = icon; }
  engine::ui::Text* textReward() const { return textReward_.get(); }
  void SetTextReward(engine::ui::Text* text) { textReward_ = text; }

  // --- Operations -----------------------------------------------------------------
  void OnShow() override;
  // The advertisement claim, and the plain one.
  void OnClickAds();
  void OnClickNothanks();
  // Takes `value` coins: the buttons go, the fireworks stop, the coins fly.
  void ReceiveCoin(int value);
  // Always the pop-out.
  void OnClickHide(bool isFade) override;

  // Raised once the popup has closed after a claim.
  engine::Action<>& OnClosed() { return onClosed_; }
  // How many fireworks have gone off since the show.
  int FireworksPlayed() const { return fireworksPlayed_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Fireworks();
  engine::Routine CollectCoins(int value);
  void SetReward(int value);

  engine::Handle<engine::GameObject> btnAds_;
  engine::Handle<engine::ui::CanvasGroup> btnNothanks_;
  std::vector<engine::Handle<engine::ParticleEmitter>> fireWork_;
  engine::Handle<engine::GameObject> iconDiamon_;
  engine::Handle<engine::ui::Text> textReward_;
  engine::RoutineHandle fireworks_;
  engine::Action<> onClosed_;
  int fireworksPlayed_ = 0;
};

}  // namespace game
