#include "game/services/ServiceHub.h"

namespace game {

ServiceHub::ServiceHub()
    : consent_(std::make_unique<services::LocalConsentService>()),
      mediation_(std::make_unique<services::LocalAdMediation>()),
      appOpenAds_(std::make_unique<services::LocalAppOpenAds>()) {}

ServiceHub::~ServiceHub() = default;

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
