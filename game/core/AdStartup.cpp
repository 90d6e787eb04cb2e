#include "game/core/AdStartup.h"

#include <spdlog/spdlog.h>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/services/ServiceHub.h"

namespace game {

void AdStartup::RequestConsent(std::function<void()> appOpenDone,
                               std::function<void(bool)> pauseGame) {
  ServiceHub* services = ServiceHub::Instance();
  if (!services) {
    spdlog::warn("No service hub: advertising stays off");
    return;
  }
  // The start-up lives as long as its host: a live host means a live this.
  const engine::Handle<engine::Component> host(&host_);
  services->consent().RequestConsent(
      [this, host, appOpenDone = std::move(appOpenDone)] {
        if (host) InitializeAdvertising(appOpenDone);
      },
      [pauseGame] { pauseGame(true); }, [pauseGame] { pauseGame(false); });
}

void AdStartup::InitializeAdvertising(std::function<void()> appOpenDone) {
  ServiceHub* services = ServiceHub::Instance();
  if (!services) return;
  services->mediation().Initialize();
  services->appOpenAds().Initialize(std::move(appOpenDone));
}

void AdStartup::ShowHomeAds() const {
  if (ServiceHub* services = ServiceHub::Instance()) {
    services->mediation().ShowBanner(true);
    services->appOpenAds().ShowMrec(true);
  }
}

void AdStartup::CheckShowMrect() {
  host_.StartCoroutine(ShowMrecLater());
}

engine::Routine AdStartup::ShowMrecLater() {
  co_await engine::WaitForSeconds(MREC_DELAY_SECONDS);
  if (services::AppOpenAds* appOpenAds = GetAOA()) appOpenAds->ShowMrec(true);
}

services::AppOpenAds* AdStartup::GetAOA() const {
  ServiceHub* services = ServiceHub::Instance();
  return services ? &services->appOpenAds() : nullptr;
}

}  // namespace game
