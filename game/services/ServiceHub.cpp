/*
 * Resolves each service at the moment it is asked for. Consent, mediation and app-open
 * advertisements follow one order: a service set from outside, then the live manager, then the
 * hub's local one. That choice is not cached, so the answer can change during a run, while the
 * remote values' source is built once and kept.
 */
#include "game/services/ServiceHub.h"

#include "engine/scene/World.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MediationManager.h"
#include "game/services/UMPManager.h"
#include "services/remote_config/LocalRemoteConfig.h"

namespace game {

ServiceHub::ServiceHub() = default;

ServiceHub::~ServiceHub() = default;

services::ConsentService& ServiceHub::consent() {
  if (consent_) return *consent_;
  if (UMPManager* manager = UMPManager::Instance()) return *manager;
  return localConsent_;
}

services::AdMediation& ServiceHub::mediation() {
  if (mediation_) return *mediation_;
  if (MediationManager* manager = MediationManager::Instance()) return *manager;
  return localMediation_;
}

services::AppOpenAds& ServiceHub::appOpenAds() {
  if (appOpenAds_) return *appOpenAds_;
  if (AppOpenAdManager* manager = AppOpenAdManager::Instance()) return *manager;
  return localAppOpenAds_;
}

// As with the other setters, a second replacement destroys the first, so references to that one
// must not be kept across the call.
void ServiceHub::SetConsent(std::unique_ptr<services::ConsentService> consent) {
  if (consent) consent_ = std::move(consent);
}

void ServiceHub::SetMediation(std::unique_ptr<services::AdMediation> mediation) {
  if (mediation) mediation_ = std::move(mediation);
}

void ServiceHub::SetAppOpenAds(std::unique_ptr<services::AppOpenAds> appOpenAds) {
  if (appOpenAds) appOpenAds_ = std::move(appOpenAds);
}

}  // namespace game

namespace game {

// Built on first use rather than in the constructor, since world() is needed for the folder. A
// source set earlier fills the member and the local one is never made.
services::RemoteConfigService& ServiceHub::remoteConfig() {
  if (!remoteConfig_) {
    // The data folder is known once the hub is in a world; a run without
    // one (its store in memory) has no file to read.
    const std::filesystem::path& folder = world().dataFolder();
    remoteConfig_ = std::make_unique<services::LocalRemoteConfig>(
        folder.empty() ? std::filesystem::path() : folder / services::LocalRemoteConfig::FILE_NAME);
  }
  return *remoteConfig_;
}

void ServiceHub::SetRemoteConfig(std::unique_ptr<services::RemoteConfigService> remoteConfig) {
  if (remoteConfig) remoteConfig_ = std::move(remoteConfig);
}

}  // namespace game
