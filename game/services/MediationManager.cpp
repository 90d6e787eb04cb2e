/*
 * Decides when advertisements load and show, and turns the network's answers into callbacks,
 * events and game state. Initialize switches the formats on; LoadAd and OnLoaded keep the state of
 * a format, and Update reloads a failed one when its wait is over. A request passes the checks
 * here, then goes to the network; the handler for its end reloads the format, lets the game run
 * again and then answers the caller. Update also watches the focus to offer an advertisement on
 * return. Handlers that touch the manager look it up through a handle, since they may run after it
 * is gone.
 */
#include "game/services/MediationManager.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/core/AppInterface.h"
#include "game/core/UserData.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/Localization.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/RemoteVariables.h"
#include "game/services/SDKManager.h"
#include "game/services/VM_Data.h"
#include "services/ads/InterstitialRules.h"
#include "services/ads/RetryDelay.h"
#include "services/log/ServicesLog.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueText.h"

namespace game {

using services::AdFormat;
using services::ServicesLog;

namespace {

// Focus lost while the game kept running this long: a screenshot, the
// notification shade or a system dialog, not a trip away from the game.
constexpr double SCREENSHOT_SECONDS = 0.5;
// Real seconds between regaining focus and the return advertisement.
constexpr double RESUME_CHECK_SECONDS = 0.5;
// Interstitials displayed since install that send an attribution event of
// their own count.
constexpr int COUNTED_DISPLAYS = 20;

}  // namespace

MediationManager::MediationManager() : network_(std::make_unique<HouseAdNetwork>(*this)) {}

MediationManager::~MediationManager() = default;

void MediationManager::OnAwake() {
  // The load states, the interstitial timer and waiting callbacks live in this object, so it has
  // to outlast a change of scene.
  world().DontDestroyOnLoad(gameObject());
}

void MediationManager::SetNetwork(std::unique_ptr<services::AdNetwork> network) {
  if (!network) return;
  // Both are tested because isInitialize_ stays false after a start with rewarded advertisements
  // only, and by then the present network has already been asked to load.
  if (isInitialize_ || StateOf(AdFormat::REWARDED).on) {
    ServicesLog::Warn("The advertisement network is chosen before the mediation starts; kept {}",
                      network_->Name());
    return;
  }
  network_ = std::move(network);
}

// The enum's value is the index into formats_, and Update casts the index back, so each format's
// value must stay below the array's size.
MediationManager::FormatState& MediationManager::StateOf(AdFormat format) {
  return formats_[static_cast<size_t>(format)];
}
const MediationManager::FormatState& MediationManager::StateOf(AdFormat format) const {
  return formats_[static_cast<size_t>(format)];
}

int MediationManager::RetryAttempt(AdFormat format) const {
  return StateOf(format).retryAttempt;
}
double MediationManager::RetryWaitLeft(AdFormat format) const {
  return StateOf(format).retryLeft;
}
bool MediationManager::IsLoaded(AdFormat format) const {
  return StateOf(format).loaded;
}

// --- Start -----------------------------------------------------------------------------

void MediationManager::Initialize() {
  // Rewarded is switched on by every start, even one that sets up nothing else, so it tells
  // whether a start has happened.
  if (StateOf(AdFormat::REWARDED).on) return;
  ServicesLog::Info("InitializeMediation (network: {})", network_->Name());
  InitAdsFormat();
}

void MediationManager::InitAdsFormat() {
  StateOf(AdFormat::REWARDED).on = true;
  ServicesLog::Info("Initialize RewardedAds");
  LoadAd(AdFormat::REWARDED);
  // Rewarded advertisements are set up before this test and so work with the switch off. The other
  // formats then stay off: ShowBanner and ShowMrec stop at that, and the interstitial rules
  // receive it as formatReady.
  if (!VM_Data::MediationEnableAd()) {
    ServicesLog::Info("Only rewarded advertisements are set up (mediation_enable_ad is off)");
    return;
  }
  StateOf(AdFormat::INTERSTITIAL).on = true;
  ServicesLog::Info("Initialize InterstitialAds");
  LoadAd(AdFormat::INTERSTITIAL);
  StateOf(AdFormat::BANNER).on = true;
  ServicesLog::Info("Initialize BannerAds");
  StateOf(AdFormat::MREC).on = true;
  ServicesLog::Info("Initialize MRecAds");
  isInitialize_ = true;
  // A banner or a medium rectangle asked for before the start shows now.
  if (bannerShown_) network_->SetVisible(AdFormat::BANNER, true, PaidHandler(AdFormat::BANNER));
  // Goes through ShowMrec, not straight to the network, so that the remote switch for medium
  // rectangles still applies.
  if (mrecShown_) ShowMrec(true);
}

// --- Loading and retries -----------------------------------------------------------------

void MediationManager::LoadAd(AdFormat format) {
  FormatState& state = StateOf(format);
  // The state is set before Load because the network may answer inside the call, as HouseAdNetwork
  // does; set afterwards, it would overwrite the result. A negative retryLeft means that no retry
  // is waiting.
  state.loaded = false;
  state.loading = true;
  state.retryLeft = -1.0;
  const engine::Handle<MediationManager> self(this);
  network_->Load(format, [self, format](const std::string& error) {
    if (MediationManager* manager = self.get()) manager->OnLoaded(format, error);
  });
}

void MediationManager::OnLoaded(AdFormat format, const std::string& error) {
  FormatState& state = StateOf(format);
  state.loading = false;
  if (error.empty()) {
    state.loaded = true;
    // A success ends the run of failures, so the next failure is attempt 1 again.
    state.retryAttempt = 0;
    if (format == AdFormat::INTERSTITIAL) SDKManager::PushAFEvent("af_inters_api_called");
    if (format == AdFormat::REWARDED) SDKManager::PushAFEvent("af_rewarded_api_called");
    return;
  }
  // Raised before the delay is asked for, so the first failure uses the delay of attempt 1. No
  // limit on attempts is set here.
  ++state.retryAttempt;
  state.retryLeft = services::RetryDelaySeconds(state.retryAttempt);
  ServicesLog::Warn("{} advertisement failed to load ({}), retry {} in {} s",
                    services::NameOf(format), error, state.retryAttempt, state.retryLeft);
}

void MediationManager::Update() {
  const engine::Time& time = world().time();
  // This is game time: the interval between interstitials does not advance while the time scale is
  // 0. The retries and focus timers below use real time and go on.
  if (StateOf(AdFormat::INTERSTITIAL).on) timeInter_ += time.deltaTime;
  for (size_t i = 0; i < formats_.size(); ++i) {
    FormatState& state = formats_[i];
    if (state.retryLeft < 0.0) continue;
    state.retryLeft -= time.unscaledDeltaTime;
    // LoadAd sets retryLeft back to -1, so one elapsed wait starts one load. If that load fails at
    // once, OnLoaded has already set the next wait.
    if (state.retryLeft <= 0.0) LoadAd(static_cast<AdFormat>(i));
  }
  const bool hasFocus = world().input().hasFocus();
  // The focus is read every frame, but OnApplicationFocus runs only in the frame where it changes.
  if (hasFocus != hadFocus_) {
    hadFocus_ = hasFocus;
    OnApplicationFocus(hasFocus);
  }
  // The state is 0 with focus, 1 after losing it, and 2 once the frames run without focus add up
  // to 0.5 s. The focus change is handled first, so the frame that regains focus resets the state
  // and adds nothing to the count.
  if (stateCheckScreenShot_ == 1) {
    countTimeCheckScreenShot_ += time.unscaledDeltaTime;
    if (countTimeCheckScreenShot_ >= SCREENSHOT_SECONDS) stateCheckScreenShot_ = 2;
  }
  // A negative value means that no check is waiting. The step that takes it below zero runs the
  // check and by the same value disarms the timer.
  if (resumeCheckLeft_ >= 0.0) {
    resumeCheckLeft_ -= time.unscaledDeltaTime;
    if (resumeCheckLeft_ < 0.0) CheckResumeAds();
  }
}

// --- Pacing numbers ----------------------------------------------------------------------

int MediationManager::AdsInterval() {
  const int value = VM_Data::GetIntData(remote::ADS_INTERVAL);
  if (value >= 0) return value;
  // Reached only for a negative remote value, which gives way to the entry's own default: -1 with
  // the default text "30" gives 30. A missing entry or a text that does not parse gives 0.
  int fallback = 0;
  if (const auto config = VM_Data::Config()) {
    if (const services::RemoteConfigData* entry = config->Find(remote::ADS_INTERVAL)) {
      fallback = services::ParseIntText(entry->DefaultValue).value_or(0);
    }
  }
  // The interval is read at each interstitial request, so the warning is kept to one per run.
  static bool logged = false;
  if (!logged) {
    logged = true;
    ServicesLog::Warn("ads_interval {} is negative; the default {} s is used", value, fallback);
  }
  return fallback;
}

bool MediationManager::IsEnoughTime() const {
  // Strictly more: with an interval of 30, exactly 30.0 s is not yet enough.
  return timeInter_ > AdsInterval();
}

// --- Interstitials ---------------------------------------------------------------------

void MediationManager::ShowInterstitial(const std::string& placement,
                                        std::function<void()> onClosed) {
  // Shared with the lambda, which may run long after this function has returned. Once the call
  // below is over there are three cases: already answered, still waiting in interCallBack_ for the
  // advertisement to end, or dropped, where onClosed is called here.
  auto answered = std::make_shared<bool>(false);
  ShowInterstitials(
      false,
      [answered, onClosed](bool) {
        *answered = true;
        if (onClosed) onClosed();
      },
      placement);
  // A request that stops before it is eligible, or whose first chance is
  // passed over, is not answered by the rules; the callers of this face
  // still go on at once.
  if (!*answered && !interCallBack_ && onClosed) onClosed();
}

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack,
                                         const std::string& placement) {
  const FormatState& state = StateOf(AdFormat::INTERSTITIAL);
  services::InterstitialRequest request;
  request.formatReady = state.on;
  request.enableInterAd = VM_Data::GetBoolData(remote::ENABLE_INTER_AD);
  request.enableFlipAd = VM_Data::GetBoolData(remote::ENABLE_FLIP_AD);
  request.isResume = isResume;
  request.enableCountDownResume = VM_Data::GetBoolData(remote::ENABLE_COUNT_DOWN_RESUME);
  request.secondsSinceLast = timeInter_;
  request.intervalSeconds = AdsInterval();
  // A loaded interstitial cannot be shown while the network has another full-screen card up, so
  // the rules are told that none is loaded.
  request.adLoaded = state.loaded && !network_->IsShowing();
  request.skipFirstPending = isSkipFirstTime_;
  const services::InterstitialDecision decision = services::DecideInterstitial(request);
  if (decision == services::InterstitialDecision::THRESHOLD_NOT_REACHED) {
    // The part of a second is rounded up: 30 s of interval with 12.4 s passed logs 18. The small
    // subtraction keeps a remainder such as 5.0004 at 5 instead of 6.
    ServicesLog::Info(
        "Interstitial threshold not reacherd {} sec left",
        static_cast<int>(std::ceil(request.intervalSeconds - request.secondsSinceLast - 1e-3)));
  }
  // The callback is dropped uncalled on this path. ShowInterstitial notices and lets its caller go
  // on; a direct caller hears nothing.
  if (!services::IsEligible(decision)) return;
  SDKManager::PushAFEvent("af_inters_ad_eligible");
  // Stored before the switch, because AnswerInterstitial takes the callback from this member.
  interCallBack_ = std::move(callBack);
  switch (decision) {
    case services::InterstitialDecision::NOT_READY:
      AnswerInterstitial(false);
      ServicesLog::Info("Interstitial Ad not ready");
      return;
    case services::InterstitialDecision::SKIPPED_FIRST:
      isSkipFirstTime_ = false;
      // Emptied without an answer. ShowInterstitial finds neither an answer nor a waiting callback
      // and calls onClosed itself.
      interCallBack_ = {};
      ServicesLog::Info("The first interstitial chance of the run is passed over");
      return;
    default:
      break;
  }
  // Tells OnInterstitialEnded to lower the splash and to undo the ShowMrecAdsPopup(false) below.
  // It is set without an interface too, as that call is made either way.
  isShowSplash_ = true;
  if (AppOpenAdManager* aoa = AppOpenAdManager::Instance()) aoa->ShowMrecAdsPopup(false);
  const engine::Handle<MediationManager> self(this);
  const std::string where = placement.empty() ? std::string("interstitial") : placement;
  // Handed to the splash as its callback, so it may run later; the manager is looked up only then.
  // Without an interface it runs at once.
  const auto show = [self, where] {
    if (MediationManager* manager = self.get()) manager->ShowInterstitialNow(where);
  };
  if (AppInterface* ui = AppInterface::Find()) {
    ui->ShowSplash(true, show);
  } else {
    show();
  }
}

void MediationManager::ShowInterstitialNow(const std::string& placement) {
  ToggleIsShowingAds(true);
  ++countShowInter_;
  const engine::Handle<MediationManager> self(this);
  services::AdShowEvents events;
  events.onDisplayed = [] {
    SDKManager::PushAFEvent("af_inters_displayed");
    const int count = VM_Data::AFInterDisplayedTime() + 1;
    VM_Data::SetAFInterDisplayedTime(count);
    ServicesLog::Info("ads inters displayed count {}", count);
    // The first 20 displays also send their number, the last as "af_inters_displayed_20_times";
    // the 21st sends only the plain event.
    if (count <= COUNTED_DISPLAYS) {
      SDKManager::PushAFEvent("af_inters_displayed_" + std::to_string(count) + "_times");
    }
  };
  events.onClosed = [self] {
    if (MediationManager* manager = self.get()) manager->OnInterstitialEnded(true);
  };
  events.onDisplayFailed = [self](const std::string& error) {
    ServicesLog::Warn("Interstitial failed to display: {}", error);
    if (MediationManager* manager = self.get()) manager->OnInterstitialEnded(false);
  };
  events.onPaid = PaidHandler(AdFormat::INTERSTITIAL);
  // Cleared before Show, because the network may report a failure inside the call. That failure
  // reloads the format and can set loaded again, which clearing afterwards would undo.
  StateOf(AdFormat::INTERSTITIAL).loaded = false;
  network_->Show(AdFormat::INTERSTITIAL, placement, std::move(events));
}

void MediationManager::OnInterstitialEnded(bool shown) {
  LoadAd(AdFormat::INTERSTITIAL);
  // A failed display keeps the time already passed, so the next request need not wait out a new
  // interval.
  if (shown) timeInter_ = 0.0;
  // The time scale is restored before the caller is answered, so its callback does not run in a
  // held game.
  ToggleIsShowingAds(false);
  AnswerInterstitial(shown);
  if (!isShowSplash_) return;
  isShowSplash_ = false;
  const auto lowered = [] {
    if (AppOpenAdManager* aoa = AppOpenAdManager::Instance()) aoa->ShowMrecAdsPopup(true);
  };
  if (AppInterface* ui = AppInterface::Find()) {
    ui->ShowSplash(false, lowered);
  } else {
    lowered();
  }
}

void MediationManager::AnswerInterstitial(bool value) {
  // The member is emptied before the call, so a callback that makes a new request can store its
  // own there, and no callback is answered twice.
  if (std::function<void(bool)> callBack = std::exchange(interCallBack_, {})) callBack(value);
}

// --- Rewarded ----------------------------------------------------------------------------

bool MediationManager::IsRewardedAvailable() const {
  return StateOf(AdFormat::REWARDED).loaded && !network_->IsShowing();
}

void MediationManager::ShowRewarded(const std::string& placement,
                                    std::function<void(bool)> onResult) {
  // The flag also covers an interstitial on screen and a rewarded request made without a callback.
  if (isShowingAds_ || rewardCallBack_) {
    // A second tap while a card is up starts nothing and answers nothing.
    ServicesLog::Info("A rewarded advertisement is already on screen; {} waits for it", placement);
    return;
  }
  if (!StateOf(AdFormat::REWARDED).on) {
    // Before the mediation has started (or with the consent step still
    // open) there is nothing to show: the player hears so.
    ServicesLog::Info("Rewarded Ad not ready (the advertisements have not started)");
    ShowNotAvailableToast();
    if (onResult) onResult(false);
    return;
  }
  rewardCallBack_ = std::move(onResult);
  SDKManager::PushAFEvent("af_rewarded_ad_eligible");
  if (!IsRewardedAvailable()) {
    ServicesLog::Info("Rewarded Ad not ready");
    ShowNotAvailableToast();
    AnswerRewarded(false);
    return;
  }
  ToggleIsShowingAds(true);
  const engine::Handle<MediationManager> self(this);
  services::AdShowEvents events;
  events.onDisplayed = [] { SDKManager::PushAFEvent("af_rewarded_ad_displayed"); };
  events.onRewardReceived = [self] {
    ServicesLog::Info("On Reward Received");
    // The reward is only noted here, as the card is still up; onClosed reads the mark and clears
    // it.
    if (MediationManager* manager = self.get()) manager->rewardEarned_ = true;
  };
  events.onClosed = [self] {
    MediationManager* manager = self.get();
    if (manager == nullptr) return;
    manager->LoadAd(AdFormat::REWARDED);
    manager->ToggleIsShowingAds(false);
    manager->ResetTimeAdsInters();
    // The caller hears of the reward once the card is gone and the game
    // runs again; a card closed before its end answers nothing.
    if (std::exchange(manager->rewardEarned_, false)) {
      manager->AnswerRewarded(true);
    } else {
      if (manager->rewardCallBack_) ServicesLog::Info("Rewarded advertisement closed early");
      manager->rewardCallBack_ = {};
    }
  };
  events.onDisplayFailed = [self](const std::string& error) {
    ServicesLog::Warn("Rewarded advertisement failed to display: {}", error);
    MediationManager* manager = self.get();
    if (manager == nullptr) return;
    // Cleared so that a mark from this showing cannot pay out when a later card is closed early.
    manager->rewardEarned_ = false;
    manager->LoadAd(AdFormat::REWARDED);
    manager->ToggleIsShowingAds(false);
    manager->AnswerRewarded(false);
  };
  events.onPaid = PaidHandler(AdFormat::REWARDED);
  // Cleared before Show for the same reason as with interstitials: a failure inside the call
  // reloads at once.
  StateOf(AdFormat::REWARDED).loaded = false;
  network_->Show(AdFormat::REWARDED, placement, std::move(events));
}

void MediationManager::AnswerRewarded(bool value) {
  if (std::function<void(bool)> callBack = std::exchange(rewardCallBack_, {})) callBack(value);
}

void MediationManager::ShowNotAvailableToast() const {
  AppInterface* ui = AppInterface::Find();
  const Localization* texts = Localization::Instance();
  // Without an interface or texts only the message is missing; the callers still answer the
  // request with false.
  if (ui == nullptr || texts == nullptr) return;
  const std::string message = texts->GetStr(InterfaceTexts::NO_AD_AVAILABLE);
  ServicesLog::Info("The player is told: \"{}\"", message);
  ui->ShowToast(message);
}

// --- Banner and medium rectangle ---------------------------------------------------------

void MediationManager::ShowBanner(bool show) {
  // The wish is kept even while the format is off, so a hide before the start cancels an earlier
  // show.
  bannerShown_ = show;
  if (!StateOf(AdFormat::BANNER).on) return;
  network_->SetVisible(AdFormat::BANNER, show, PaidHandler(AdFormat::BANNER));
}

void MediationManager::ShowMrec(bool show) {
  mrecShown_ = show;
  if (!StateOf(AdFormat::MREC).on) return;
  // The remote switch stops only showing. Hiding passes, so a rectangle already up can be taken
  // down after the value has changed.
  if (show && !VM_Data::GetBoolData(remote::ENABLE_MREC_ADS)) return;
  network_->SetVisible(AdFormat::MREC, show, PaidHandler(AdFormat::MREC));
}

// --- Showing state, revenue --------------------------------------------------------------

void MediationManager::ToggleIsShowingAds(bool value) {
  // A repeated value must stop here: a second true would save the scale 0 set by the first, and
  // closing would leave the game held.
  if (isShowingAds_ == value) return;
  isShowingAds_ = value;
  // A full-screen advertisement holds the game the way a phone holds an app
  // under one: nothing moves on unseen behind the card. The time scale it
  // found (0 under a popup) comes back when it closes.
  engine::Time& time = world().time();
  if (value) {
    timeScaleUnderAd_ = time.timeScale;
    time.timeScale = 0.0f;
  } else {
    time.timeScale = timeScaleUnderAd_;
  }
  onAdsStateChange_.Invoke(value);
}

std::function<void(const services::AdRevenue&)> MediationManager::PaidHandler(AdFormat format) {
  // The handler carries the format it was made for, under which OnAdRevenuePaid logs the
  // impression.
  const engine::Handle<MediationManager> self(this);
  return [self, format](const services::AdRevenue& revenue) {
    if (MediationManager* manager = self.get()) manager->OnAdRevenuePaid(format, revenue);
  };
}

void MediationManager::OnAdRevenuePaid(AdFormat format, const services::AdRevenue& revenue) {
  const std::string formatName(services::NameOf(format));
  SDKManager::LogAdImpression({{"ad_platform", revenue.networkName},
                               {"ad_source", revenue.networkName},
                               {"ad_unit_name", revenue.adUnitId},
                               {"ad_format", formatName},
                               {"value", revenue.value},
                               {"currency", revenue.currency}});
  ServicesLog::Info(
      "==> Log ads revenue: NetworkName: {} - NetworkType: {} - Revenue: {} - Currency: {} - "
      "Dictionary: {{ad_unit: {}, ad_type: {}, placement: {}}}",
      revenue.networkName, network_->Name(), revenue.value, revenue.currency, revenue.adUnitId,
      formatName, revenue.placement);
}

// --- Return advertisement ----------------------------------------------------------------

void MediationManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    countTimeCheckScreenShot_ = 0.0;
    stateCheckScreenShot_ = 1;
    return;
  }
  const int state = stateCheckScreenShot_;
  stateCheckScreenShot_ = 0;
  countTimeCheckScreenShot_ = 0.0;
  // After 0.7 s of running without focus the state is 2 and no advertisement follows; after 0.2 s
  // it is still 1 and the check is set. Regaining focus under an advertisement sets none either.
  if (state == 2 || isShowingAds_) return;
  resumeCheckLeft_ = RESUME_CHECK_SECONDS;
}

void MediationManager::CheckResumeAds() {
  // The return advertisement starts at level 2 and needs its remote switch on.
  const bool wanted =
      !isSkipResumeAds_ && UserData::CurrentLevel() > 1 && VM_Data::GetBoolData(remote::RESUME_ADS);
  // The interval holds back a return advertisement only when the remote value asks for it. This
  // covers the app-open way too, which does not pass through ShowInterstitials.
  const bool waits = VM_Data::GetBoolData(remote::ENABLE_COUNT_DOWN_RESUME) && !IsEnoughTime();
  if (wanted && !waits) {
    if (VM_Data::GetBoolData(remote::RESUME_OPEN_AD)) {
      if (AppOpenAdManager* aoa = AppOpenAdManager::Instance()) aoa->ShowAppOpenAdInGame();
    } else {
      ShowInterstitials(true, nullptr, std::string(RESUME_PLACEMENT));
    }
  }
  // A skip lasts for one check, whether or not an advertisement would have been shown.
  isSkipResumeAds_ = false;
}

}  // namespace game
