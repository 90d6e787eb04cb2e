#pragma once
// Where the game reaches the services kit: consent, advertisement mediation,
// app-open advertisements and the remote values, each held by its interface.
//
// The hub lives on the long-lived object of the start-up scene, so the
// services live as long as the run. It answers with the kit's managers of
// that object (UMPManager, MediationManager, AppOpenAdManager) and the remote
// values of remote_config.json in the data folder; without a manager (a test
// scene) with a local one that shows nothing and settles at once. A platform
// build or a test swaps in its own with the setters before the managers
// start.

#include <memory>

#include "game/core/AdServices.h"
#include "game/core/Singleton.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AppOpenAds.h"
#include "services/consent/ConsentService.h"
#include "services/remote_config/RemoteConfigService.h"

namespace game {

class ServiceHub : public Singleton<ServiceHub>, public AdServices {
 public:
  ServiceHub();
  ~ServiceHub() override;

  services::ConsentService& consent() override;
  services::AdMediation& mediation() override;
  services::AppOpenAds& appOpenAds() override;
  // The local file of the data folder until another source is set.
  services::RemoteConfigService& remoteConfig();

  // Replace a service; a null pointer keeps the one in place.
  void SetConsent(std::unique_ptr<services::ConsentService> consent);
  void SetMediation(std::unique_ptr<services::AdMediation> mediation);
  void SetAppOpenAds(std::unique_ptr<services::AppOpenAds> appOpenAds);
  void SetRemoteConfig(std::unique_ptr<services::RemoteConfigService> remoteConfig);

 private:
  // Set by a platform build or a test; null while the managers answer.
  std::unique_ptr<services::ConsentService> consent_;
  std::unique_ptr<services::AdMediation> mediation_;
  std::unique_ptr<services::AppOpenAds> appOpenAds_;
  // For a run without the kit's managers.
  services::LocalConsentService localConsent_;
  services::LocalAdMediation localMediation_;
  services::LocalAppOpenAds localAppOpenAds_;
  std::unique_ptr<services::RemoteConfigService> remoteConfig_;
};

}  // namespace game
