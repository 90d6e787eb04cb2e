/*
 * Starts advertising in a chain: consent first, then mediation, then the app-open service. Each
 * step finds the service hub again instead of keeping a pointer, since scenes can change between
 * steps, and does without it when it is gone.
 */
#include "game/core/AdStartup.h"

#include <spdlog/spdlog.h>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/AdServices.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AppOpenAds.h"
#include "services/consent/ConsentService.h"

namespace game {

void AdStartup::RequestConsent(std::function<void()> appOpenDone,
                               std::function<void(bool)> pauseGame) {
  AdServices* services = AdServices::Find();
  if (!services) {
    spdlog::warn("No service hub: advertising stays off");
    return;
  }
  // The start-up lives as long as its host: a live host means a live this.
  const engine::Handle<engine::Component> host(&host_);
  // The pause callback is copied into both lambdas because each needs its own; moving it into the
  // first would leave the second without one.
  services->consent().RequestConsent(
      [this, host, appOpenDone = std::move(appOpenDone)] {
        // The answer can come after the host is gone, so the handle must be tested before anything
        // is reached through this.
        if (host) InitializeAdvertising(appOpenDone);
      },
      [pauseGame] { pauseGame(true); }, [pauseGame] { pauseGame(false); });
}

void AdStartup::InitializeAdvertising(std::function<void()> appOpenDone) {
  AdServices* services = AdServices::Find();
  if (!services) return;
  services->mediation().Initialize();
  services->appOpenAds().Initialize(std::move(appOpenDone));
}

void AdStartup::ShowHomeAds() const {
  if (AdServices* services = AdServices::Find()) {
    services->mediation().ShowBanner(true);
    services->appOpenAds().ShowMrec(true);
  }
}

void AdStartup::CheckShowMrect() {
  host_.StartCoroutine(ShowMrecLater());
}

engine::Routine AdStartup::ShowMrecLater() {
  // The service is looked up only after the wait, so no pointer is held across it.
  co_await engine::WaitForSeconds(MREC_DELAY_SECONDS);
  if (services::AppOpenAds* appOpenAds = GetAOA()) appOpenAds->ShowMrec(true);
}

services::AppOpenAds* AdStartup::GetAOA() const {
  AdServices* services = AdServices::Find();
  return services ? &services->appOpenAds() : nullptr;
}

}  // namespace game
