#pragma once
// The advertising services' start: once the player has settled consent, the
// mediation and the app-open advertisement start; the home screen shows the
// banner and, a little later, the medium rectangle.
//
// Its routines run on the component that owns it, so they end with it.

#include <functional>

#include "engine/sequence/Routine.h"

namespace engine {
class Component;
}

namespace services {
class AppOpenAds;
}

namespace game {

class AdStartup {
 public:
  // Game seconds before the medium rectangle shows on the home screen.
  static constexpr double MREC_DELAY_SECONDS = 3.0;

  explicit AdStartup(engine::Component& host) : host_(host) {}
  AdStartup(const AdStartup&) = delete;
  AdStartup& operator=(const AdStartup&) = delete;

  // Runs the consent step; the consent dialog holds the game with
  // `pauseGame(true)` and lets it go with `pauseGame(false)`. `appOpenDone`
  // runs when the app-open advertisement has had its chance at start-up.
  void RequestConsent(std::function<void()> appOpenDone, std::function<void(bool)> pauseGame);
  // The banner and the medium rectangle of the home screen.
  void ShowHomeAds() const;
  // Shows the medium-rectangle advertisement after three seconds.
  void CheckShowMrect();
  // The app-open advertisement service; null without a service hub.
  services::AppOpenAds* GetAOA() const;

 private:
  void InitializeAdvertising(std::function<void()> appOpenDone);
  engine::Routine ShowMrecLater();

  engine::Component& host_;
};

}  // namespace game
