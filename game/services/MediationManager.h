#pragma once
// The one entry point of the game's advertisements: interstitials between
// game steps, rewarded advertisements watched by choice, the bottom banner
// and the medium rectangle. It decides when an interstitial may show (the
// remote switches, "ads_interval" seconds of game time since the last
// full-screen advertisement closed, the first eligible chance of each run
// passed over; services/ads/InterstitialRules.h), raises the splash
// curtain around it, answers rewarded requests (a reward only for a card
// watched to the end), retries failed loads with growing waits (2, 4, ...
// 64 s), and reports every paid impression to analytics.
//
// The advertisements come from a network (services/ads/AdNetwork.h): the
// game's own house cards unless the run chose another (--ads). It lives on
// the long-lived object of the start-up scene and starts once the consent
// step has settled (Initialize).

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "game/core/Singleton.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdNetwork.h"

namespace game {

class MediationManager : public Singleton<MediationManager>, public services::AdMediation {
 public:
  // Placement of return advertisements.
  static constexpr std::string_view RESUME_PLACEMENT = "resume";

  MediationManager();
  ~MediationManager() override;

  // The network the advertisements come from; before Initialize.
  void SetNetwork(std::unique_ptr<services::AdNetwork> network);
  services::AdNetwork& network() { return *network_; }

  // services::AdMediation
  void Initialize() override;  // InitializeMediation
  bool IsInitialized() const override { return isInitialize_; }
  void ShowBanner(bool show) override;
  void ShowInterstitial(const std::string& placement, std::function<void()> onClosed) override;
  bool IsRewardedAvailable() const override;
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;
  bool IsShowingAds() const override { return isShowingAds_; }

  // Asks for an interstitial; `isResume` marks a return advertisement.
  // `callBack` hears true when one was shown and closed, false when none
  // was ready or it failed to show; it is not answered when the request
  // stops earlier (switched off, interval, first chance).
  void ShowInterstitials(bool isResume, std::function<void(bool)> callBack,
                         const std::string& placement = "");
  void ShowMrec(bool show);
  bool IsMrecShown() const { return mrecShown_; }
  // Restarts the interstitial interval.
  void ResetTimeAdsInters() { timeInter_ = 0.0; }
  bool IsEnoughTime() const;
  // While a full-screen advertisement is up the game's time stands still.
  void ToggleIsShowingAds(bool value);
  engine::Action<bool>& onAdsStateChange() { return onAdsStateChange_; }

  // Skip the next return advertisement once.
  bool IsSkipResumeAds() const { return isSkipResumeAds_; }
  void SetIsSkipResumeAds(bool value) { isSkipResumeAds_ = value; }
  // The window lost or regained its focus (Update watches the input's focus
  // and calls this): focus lost while the game kept running for half a
  // second (a screenshot, the notification shade) shows nothing on return;
  // a real trip away stops the frames, and its return brings the return
  // advertisement half a real second later, on levels above the first,
  // when "resume_ads" is on, unless IsSkipResumeAds.
  void OnApplicationFocus(bool hasFocus);

  // Interstitials shown in this run.
  int CountShowInter() const { return countShowInter_; }
  double TimeInter() const { return timeInter_; }
  // Failed loads in a row of a format, and the wait before its next load.
  int RetryAttempt(services::AdFormat format) const;
  double RetryWaitLeft(services::AdFormat format) const;
  bool IsLoaded(services::AdFormat format) const;

  // The interval of "ads_interval", or its default when the stored value is
  // negative (logged once).
  static int AdsInterval();

  // Reports a paid impression: "ad_impression" to analytics and the
  // revenue line to the log.
  void OnAdRevenuePaid(services::AdFormat format, const services::AdRevenue& revenue);

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  struct FormatState {
    bool on = false;
    bool loaded = false;
    bool loading = false;
    int retryAttempt = 0;
    double retryLeft = -1.0;  // seconds of real time until the next load; < 0 when none waits
  };
  FormatState& StateOf(services::AdFormat format);
  const FormatState& StateOf(services::AdFormat format) const;
  void InitAdsFormat();
  void LoadAd(services::AdFormat format);
  void OnLoaded(services::AdFormat format, const std::string& error);
  void ShowInterstitialNow(const std::string& placement);
  void OnInterstitialEnded(bool shown);
  void AnswerInterstitial(bool value);
  void AnswerRewarded(bool value);
  void ShowNotAvailableToast() const;
  void CheckResumeAds();
  std::function<void(const services::AdRevenue&)> PaidHandler(services::AdFormat format);

  std::unique_ptr<services::AdNetwork> network_;
  std::array<FormatState, 5> formats_{};
  bool isInitialize_ = false;
  bool isShowingAds_ = false;
  bool isSkipResumeAds_ = true;  // the first return of a run shows nothing
  bool isSkipFirstTime_ = true;
  bool isShowSplash_ = false;
  bool bannerShown_ = false;
  bool mrecShown_ = false;
  double timeInter_ = 0.0;
  int countShowInter_ = 0;
  std::function<void(bool)> interCallBack_;
  std::function<void(bool)> rewardCallBack_;
  engine::Action<bool> onAdsStateChange_;
  // The return advertisement's focus watch.
  int stateCheckScreenShot_ = 0;
  double countTimeCheckScreenShot_ = 0.0;
  double resumeCheckLeft_ = -1.0;
  bool hadFocus_ = true;
  float timeScaleUnderAd_ = 1.0f;
  bool rewardEarned_ = false;  // the card on screen was watched to its end
};

}  // namespace game
