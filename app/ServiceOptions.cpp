/*
 * Hands the run's --consent and --ads answers to the managers that act on them; a missing manager
 * gets a warning and the run goes on.
 */
#include "ServiceOptions.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "game/services/MediationManager.h"
#include "game/services/UMPManager.h"
#include "services/ads/AdNetwork.h"

namespace app {

void ApplyServiceOptions(const LaunchOptions& launch) {
  // Tests whether the option was given: --consent no holds false and still gets in here.
  if (launch.consent) {
    if (game::UMPManager* consent = game::UMPManager::Instance()) {
      consent->SetRunAnswer(*launch.consent);
    } else {
      spdlog::warn("--consent: this run has no consent step");
    }
  }
  // The default leaves the mediation's network as it is.
  if (launch.ads == AdSupply::HOUSE) return;
  game::MediationManager* mediation = game::MediationManager::Instance();
  if (mediation == nullptr) {
    spdlog::warn("--ads: this run has no advertisement mediation");
    return;
  }
  mediation->SetNetwork(std::make_unique<services::UnfilledAdNetwork>(
      launch.ads == AdSupply::NONE ? services::UnfilledAdNetwork::Mode::NO_FILL
                                   : services::UnfilledAdNetwork::Mode::FAILING));
}

}  // namespace app
