#pragma once
// The app-open advertisement: a full-screen advertisement once over the
// loading screen at start, and later the return advertisement when the
// mediation asks for one. It also holds the two switches through which the
// whole game shows and hides the medium rectangle.
//
//   at start      shown over the loading screen only while it is still up,
//                 never on the first launch of an install unless
//                 "show_open_ads_first_open" is on (then it is not even
//                 waited for: the loading screen ends with the remote
//                 values or its bar), never with "show_open_ads" off; a
//                 load failure ends the loading screen instead of holding it
//   expiry        a loaded advertisement may be shown for 4 hours; a request
//                 after that loads a new one instead
//   MREC          ShowMrec(true) toggles the game's wish for the medium
//                 rectangle (a second call in a row hides it), ShowMrec(false)
//                 clears it; ShowMrecAdsPopup hides it under a popup and
//                 brings it back only when the game wants it; outside the
//                 layout with a medium rectangle during play
//                 (isMrecInGame) it belongs to the home screen and goes
//                 when the player leaves it
//
// The advertisements come from the mediation's network.

#include <chrono>
#include <functional>

#include "game/core/Singleton.h"
#include "services/ads/AppOpenAds.h"

namespace game {

class AppOpenAdManager : public Singleton<AppOpenAdManager>, public services::AppOpenAds {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr std::chrono::hours EXPIRY{4};
  static constexpr std::string_view FIRST_OPEN_KEY = "IsFirstOpen_Q7";
  static constexpr std::string_view PLACEMENT = "app_open";

  // services::AppOpenAds
  // `onFinished` runs wherever the loading screen may end because of this
  // advertisement (shown and closed, failed to load, not wanted).
  void Initialize(std::function<void()> onFinished) override;  // InitAOA
  bool CheckCanShow() const override;
  void ShowMrec(bool show) override { ShowMrecAds(show); }
  bool IsMrecShown() const override { return mrecOnScreen_; }

  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void ShowAppOpenAdInGame();
  void ShowMrecAds(bool isShow);
  void ShowMrecAdsPopup(bool isShow);

  bool IsFirstOpen() const { return isFirstOpen_; }
  bool IsDisplayed() const { return isDisplayed_; }
  bool IsAdAvailable() const;
  bool IsAdTimeValid() const;
  // The clock the expiry is measured on; tests move it.
  void SetNow(std::function<Clock::time_point()> now) { now_ = std::move(now); }

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  void OnLoaded(const std::string& error);
  void Show();
  void Finished();

  std::function<void()> onFinished_;
  std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
  Clock::time_point expireTime_{};
  bool loaded_ = false;
  bool isDisplayed_ = false;
  bool isFirstAOA_ = true;
  bool isFirstOpen_ = false;
  bool mrecOnScreen_ = false;
};

}  // namespace game
