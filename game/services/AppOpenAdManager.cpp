/*
 * Loads, shows and reloads one app-open advertisement, and switches the medium rectangle.
 * Initialize starts a load whose result arrives in OnLoaded; that picks ShowAppOpenAd or
 * ShowAppOpenAdInGame, each of which checks the loading state before Show. When the advertisement
 * closes or fails to open, Show's callbacks start the next load. OnAwake has to run before
 * Initialize, because CheckCanShow reads the first-open flag set there. For the rectangle,
 * GameManager keeps the game's wish while mrecOnScreen_ keeps what this class last decided.
 */
#include "game/services/AppOpenAdManager.h"

#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/services/MediationManager.h"
#include "game/services/RemoteVariables.h"
#include "game/services/SDKManager.h"
#include "game/services/VM_Data.h"
#include "services/ads/AdNetwork.h"
#include "services/log/ServicesLog.h"

namespace game {

using services::AdFormat;
using services::ServicesLog;

void AppOpenAdManager::OnAwake() {
  world().DontDestroyOnLoad(gameObject());
  isFirstAOA_ = true;
  // The key must be read before the next line sets it; in the other order no launch would count as
  // the first.
  isFirstOpen_ = !UserData::CheckUniqueKey(FIRST_OPEN_KEY);
  UserData::SetUniqueKey(FIRST_OPEN_KEY);
  ServicesLog::Info("===> AOA Is First Open {}", isFirstOpen_);
}

void AppOpenAdManager::Update() {
  if (!mrecOnScreen_) return;
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || manager->isMrecInGame() || manager->IsHome()) return;
  // It would cover the book and the makeup kit.
  ServicesLog::Info("The medium rectangle is hidden: the player left the home screen");
  // This clears the game's wish as well as mrecOnScreen_, so the early return above stops the next
  // frames from repeating it.
  ShowMrecAds(false);
}

void AppOpenAdManager::Initialize(std::function<void()> onFinished) {
  onFinished_ = std::move(onFinished);
  if (!VM_Data::GetBoolData(remote::SHOW_OPEN_ADS)) {
    ServicesLog::Info("App-open advertisements are switched off remotely (show_open_ads)");
    return;
  }
  if (!CheckCanShow()) {
    // Not at this launch (the first one): the loading screen runs its
    // course or ends with the remote values, and the advertisement that
    // loads now waits for a return to the game.
    isFirstAOA_ = false;
    ServicesLog::Info("No app-open advertisement over the loading screen at this launch");
  }
  LoadAppOpenAd();
}

bool AppOpenAdManager::CheckCanShow() const {
  bool can = true;
  if (!VM_Data::GetBoolData(remote::SHOW_OPEN_ADS)) {
    can = false;
  } else if (isFirstOpen_ && !VM_Data::GetBoolData(remote::SHOW_OPEN_ADS_FIRST_OPEN)) {
    can = false;
  }
  ServicesLog::Info("AOA CheckCanShow: {} (first open {})", can, isFirstOpen_);
  return can;
}

bool AppOpenAdManager::IsAdTimeValid() const {
  // expireTime_ starts at the clock's epoch, so with the normal clock this is false until a load
  // has succeeded.
  return now_() < expireTime_;
}

bool AppOpenAdManager::IsAdAvailable() const {
  const MediationManager* mediation = MediationManager::Instance();
  return loaded_ && mediation != nullptr && IsAdTimeValid();
}

void AppOpenAdManager::LoadAppOpenAd() {
  MediationManager* mediation = MediationManager::Instance();
  if (mediation == nullptr) return;
  // Cleared before the request, so nothing counts as available until OnLoaded reports success.
  loaded_ = false;
  // The callback can arrive after this component is gone; the handle then yields null and the
  // result is dropped.
  const engine::Handle<AppOpenAdManager> self(this);
  mediation->network().Load(AdFormat::APP_OPEN, [self](const std::string& error) {
    if (AppOpenAdManager* manager = self.get()) manager->OnLoaded(error);
  });
}

void AppOpenAdManager::OnLoaded(const std::string& error) {
  if (!error.empty()) {
    ServicesLog::Warn("App-open advertisement failed to load: {}", error);
    Finished();
    return;
  }
  loaded_ = true;
  // The expiry runs from the end of the load: one loaded at 10:00 can be shown until just before
  // 14:00.
  expireTime_ = now_() + EXPIRY;
  ServicesLog::Info("App-open advertisement loaded");
  // isDisplayed_ is not reset once an advertisement has appeared, so later loads are only kept
  // ready for a ShowAppOpenAd or ShowAppOpenAdInGame call.
  if (isDisplayed_ || !IsAdAvailable()) return;
  if (isFirstAOA_) {
    // Only one load may take the loading-screen path; clearing the flag first sends later ones to
    // the in-game path.
    isFirstAOA_ = false;
    ShowAppOpenAd();
  } else {
    ShowAppOpenAdInGame();
  }
}

void AppOpenAdManager::ShowAppOpenAd() {
  if (!CheckCanShow()) {
    Finished();
    return;
  }
  if (IsAdAvailable()) {
    const GameManager* manager = GameManager::Instance();
    if (manager != nullptr && manager->IsLoading()) {
      Show();
    } else {
      ServicesLog::Info("Loading is already done: the app-open advertisement is not shown");
    }
  } else if (IsAdTimeValid()) {
    // Reached when the last load's expiry still lies ahead but that advertisement was used or is
    // being replaced; no second load is requested here.
    ServicesLog::Info("The app-open advertisement is not ready yet");
  } else {
    LoadAppOpenAd();
  }
}

void AppOpenAdManager::ShowAppOpenAdInGame() {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || !manager->IsDoneLoading()) return;
  if (IsAdAvailable()) {
    Show();
  } else if (IsAdTimeValid()) {
    ServicesLog::Info("The app-open advertisement is not ready yet");
  } else {
    LoadAppOpenAd();
  }
}

void AppOpenAdManager::Show() {
  MediationManager* mediation = MediationManager::Instance();
  if (mediation == nullptr) return;
  // A loaded advertisement is spent by one show, so a further request finds none available until
  // the reload completes.
  loaded_ = false;
  const engine::Handle<AppOpenAdManager> self(this);
  services::AdShowEvents events;
  events.onDisplayed = [self] {
    AppOpenAdManager* manager = self.get();
    MediationManager* ads = MediationManager::Instance();
    if (manager == nullptr || ads == nullptr) return;
    ads->SetIsSkipResumeAds(true);
    ads->ToggleIsShowingAds(true);
    manager->isDisplayed_ = true;
  };
  events.onClosed = [self] {
    AppOpenAdManager* manager = self.get();
    MediationManager* ads = MediationManager::Instance();
    if (manager == nullptr || ads == nullptr) return;
    ads->SetIsSkipResumeAds(true);
    ads->ToggleIsShowingAds(false);
    manager->LoadAppOpenAd();
    // With the remote switch on, closing this advertisement also restarts the interstitial timing.
    if (VM_Data::GetBoolData(remote::ENABLE_COUNT_DOWN_RESUME)) ads->ResetTimeAdsInters();
    manager->Finished();
  };
  events.onDisplayFailed = [self](const std::string& error) {
    ServicesLog::Warn("App-open advertisement failed to open: {}", error);
    if (AppOpenAdManager* manager = self.get()) manager->LoadAppOpenAd();
  };
  events.onPaid = [](const services::AdRevenue& revenue) {
    SDKManager::LogAdImpression({{"ad_platform", revenue.networkName},
                                 {"ad_source", revenue.networkName},
                                 {"ad_unit_name", revenue.adUnitId},
                                 {"ad_format", std::string("Open Ads")},
                                 {"value", revenue.value},
                                 {"currency", revenue.currency}});
    ServicesLog::Info("App-open impression: {} {} {}", revenue.networkName, revenue.value,
                      revenue.currency);
  };
  mediation->network().Show(AdFormat::APP_OPEN, std::string(PLACEMENT), std::move(events));
}

void AppOpenAdManager::Finished() {
  // The callback is kept after the call and runs again at each later close or failed load, so it
  // has to tolerate repeats.
  if (onFinished_) onFinished_();
}

void AppOpenAdManager::ShowMrecAds(bool isShow) {
  GameManager* manager = GameManager::Instance();
  const bool wanted = manager != nullptr && manager->IsShowMrec();
  // A true call flips the wish: the first gives wanted = false and shows, the second finds wanted
  // = true and hides. A false call hides either way, and without a GameManager the argument
  // decides alone.
  const bool show = isShow && !wanted;
  if (manager != nullptr) manager->SetIsShowMrec(show);
  mrecOnScreen_ = show;
  if (MediationManager* mediation = MediationManager::Instance()) mediation->ShowMrec(show);
}

void AppOpenAdManager::ShowMrecAdsPopup(bool isShow) {
  if (!isShow) {
    // Only the on-screen flag changes here, not the game's wish, so a later call with true can
    // tell whether to bring the rectangle back.
    mrecOnScreen_ = false;
    if (MediationManager* mediation = MediationManager::Instance()) mediation->ShowMrec(false);
    return;
  }
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || !manager->IsShowMrec()) return;
  mrecOnScreen_ = true;
  if (MediationManager* mediation = MediationManager::Instance()) mediation->ShowMrec(true);
}

}  // namespace game
