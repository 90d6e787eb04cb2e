/*
 * Runs one house advertisement from its start to its closing. Begin fills the card and resets its
 * state, Update counts down by real frame time, and ShowCountdown sets the number, the badge and
 * the close button from that state. A full-screen card ends through Close; a rewarded one ends
 * through Close or by itself after its reward. Both ways set closed_ before onClosed runs. A
 * banner has no clock and cannot be closed from here.
 */
#include "game/services/HouseAdCard.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/localization/StaticText.h"
#include "game/localization/StaticTextSO.h"

namespace game {

void HouseAdCard::Awake() {
  world().List(*this);
  engine::ui::Button* button = btnClose_ ? btnClose_->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) return;
  const engine::Handle<HouseAdCard> self(this);
  button->onClick()
      .Subscribe([self] {
        if (HouseAdCard* card = self.get()) card->Close();
      })
      .Detach();
}

// May run again on the same card, as it does for a placed card shown anew, so the flags are all
// set afresh. A picture or text that fails to load leaves what the card already shows.
void HouseAdCard::Begin(const HouseAdKind& kind, Mode mode, double seconds, Events events) {
  mode_ = mode;
  events_ = std::move(events);
  kindName_ = std::string(kind.name);
  secondsLeft_ = mode == Mode::BANNER ? 0.0 : seconds;
  running_ = mode != Mode::BANNER;
  rewarded_ = false;
  closed_ = false;
  if (engine::Resources* resources = world().resources()) {
    if (engine::ui::Image* image = illustration_.get()) {
      auto sprite = resources->Load<engine::Sprite>(kind.illustration);
      if (sprite) image->setSprite(sprite.asset);
    }
    const auto setText = [resources](StaticText* label, std::string_view path) {
      if (label == nullptr) return;
      auto text = resources->Load<StaticTextSO>(path);
      if (text) label->setTextData(text.asset);
    };
    setText(headline_.get(), kind.headline);
    setText(body_.get(), kind.body);
  }
  if (engine::GameObject* badge = rewardBadge_.get()) badge->SetActive(false);
  ShowCountdown();
}

bool HouseAdCard::CanClose() const {
  if (closed_) return false;
  switch (mode_) {
    case Mode::FULL_SCREEN:
      return secondsLeft_ <= 0.0;
    case Mode::REWARDED:
      return !rewarded_;
    case Mode::BANNER:
      return false;
  }
  return false;
}

void HouseAdCard::Close() {
  if (!CanClose()) return;
  closed_ = true;
  running_ = false;
  // The handler is moved out before the call: it may destroy this card, and it must not run twice.
  if (events_.onClosed) std::exchange(events_.onClosed, {})();
}

void HouseAdCard::OnDestroy() {
  world().Unlist(*this);
}

void HouseAdCard::Update() {
  if (!running_ || closed_) return;
  const double dt = world().time().unscaledDeltaTime;
  if (rewarded_) {
    lingerLeft_ -= dt;
    if (lingerLeft_ <= 0.0) {
      // Close() would refuse here, because CanClose() is false once rewarded_ is set, so the
      // ending is done in place.
      closed_ = true;
      running_ = false;
      if (events_.onClosed) std::exchange(events_.onClosed, {})();
    }
    return;
  }
  secondsLeft_ = std::max(0.0, secondsLeft_ - dt);
  // With 5 s of countdown the reward comes at 5 s and the card closes at about 5.6 s.
  if (secondsLeft_ <= 0.0 && mode_ == Mode::REWARDED) {
    rewarded_ = true;
    lingerLeft_ = REWARD_LINGER_SECONDS;
    if (engine::GameObject* badge = rewardBadge_.get()) badge->SetActive(true);
    if (events_.onRewardReceived) std::exchange(events_.onRewardReceived, {})();
  }
  ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
  const bool counting = mode_ != Mode::BANNER && secondsLeft_ > 0.0;
  if (engine::ui::Text* text = countdown_.get()) {
    // Rounded up: 2.1 s left reads 3, and 0 comes only when the wait is over.
    text->setText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
  }
  if (engine::GameObject* badge = countdownBadge_.get()) badge->SetActive(counting);
  if (engine::GameObject* button = btnClose_.get()) button->SetActive(CanClose());
}

}  // namespace game
