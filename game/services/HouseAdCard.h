#pragma once
// One house advertisement on screen, the root component of the card
// templates under content/Views/ads.
//
//   full screen (interstitial, app-open): a countdown, then a close button
//   rewarded: a countdown to the reward and a close button from the start;
//             closing before the countdown ends forfeits the reward, at the
//             end the reward is earned and the card closes by itself
//   banner, medium rectangle: the picture and its line, nothing to wait for
//
// The countdown runs on real time: the game is held while a card is up.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/StaticText.h"
#include "game/services/HouseAdKinds.h"

namespace game {

class HouseAdCard : public engine::Component {
 public:
  enum class Mode { FULL_SCREEN, REWARDED, BANNER };

  // After the reward is earned, the card stays this long to show it.
  static constexpr double REWARD_LINGER_SECONDS = 0.6;

  struct Events {
    std::function<void()> onRewardReceived;
    std::function<void()> onClosed;
  };

  engine::ui::Image* illustration() const { return illustration_.get(); }
  void SetIllustration(engine::ui::Image* image) { illustration_ = image; }
  StaticText* headline() const { return headline_.get(); }
  void SetHeadline(StaticText* text) { headline_ = text; }
  StaticText* body() const { return body_.get(); }
  void SetBody(StaticText* text) { body_ = text; }
  engine::GameObject* btnClose() const { return btnClose_.get(); }
  void SetBtnClose(engine::GameObject* button) { btnClose_ = button; }
  engine::ui::Text* countdown() const { return countdown_.get(); }
  void SetCountdown(engine::ui::Text* text) { countdown_ = text; }
  engine::GameObject* countdownBadge() const { return countdownBadge_.get(); }
  void SetCountdownBadge(engine::GameObject* badge) { countdownBadge_ = badge; }
  engine::GameObject* rewardBadge() const { return rewardBadge_.get(); }
  void SetRewardBadge(engine::GameObject* badge) { rewardBadge_ = badge; }

  // Shows `kind` and starts the card's clock (`seconds` of countdown; none
  // for a banner).
  void Begin(const HouseAdKind& kind, Mode mode, double seconds, Events events);
  // The close button: ends the showing; before a rewarded card's end the
  // reward is forfeited. Further presses do nothing.
  void Close();

  Mode mode() const { return mode_; }
  double SecondsLeft() const { return secondsLeft_; }
  bool CanClose() const;
  bool IsRewarded() const { return rewarded_; }
  bool IsClosed() const { return closed_; }
  const std::string& KindName() const { return kindName_; }

 protected:
  // The cards list themselves in their world: whoever watches for a card on
  // screen finds it without scanning every object.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowCountdown();

  engine::Handle<engine::ui::Image> illustration_;
  engine::Handle<StaticText> headline_;
  engine::Handle<StaticText> body_;
  engine::Handle<engine::GameObject> btnClose_;
  engine::Handle<engine::ui::Text> countdown_;
  engine::Handle<engine::GameObject> countdownBadge_;
  engine::Handle<engine::GameObject> rewardBadge_;

  Mode mode_ = Mode::FULL_SCREEN;
  Events events_;
  std::string kindName_;
  double secondsLeft_ = 0.0;
  double lingerLeft_ = 0.0;
  bool running_ = false;
  bool rewarded_ = false;
  bool closed_ = false;
};

}  // namespace game
