/*
 * Requests a rewarded advertisement and routes the answer: a reward runs the caller's callback,
 * anything else is logged and answered with a toast. Without advertisement services it only logs a
 * warning, and the callback does not run.
 */
#include "game/ui/popups/RewardedAd.h"

#include <spdlog/spdlog.h>

#include <string>

#include "game/core/AdServices.h"
#include "game/localization/InterfaceTexts.h"
#include "game/localization/Localization.h"
#include "game/ui/UIManager.h"
#include "services/ads/AdMediation.h"

namespace game {

void ShowRewardedAd(std::string_view placement, std::function<void()> onRewarded) {
  AdServices* services = AdServices::Find();
  if (services == nullptr) {
    spdlog::warn("No advertisement services: the rewarded advertisement \"{}\" is not shown",
                 placement);
    return;
  }
  // The view may point at text that is gone when the answer comes, so the callback keeps its own
  // copy.
  std::string name(placement);
  services->mediation().ShowRewarded(
      name, [name, onRewarded = std::move(onRewarded)](bool rewarded) {
        if (rewarded) {
          if (onRewarded) onRewarded();
          return;
        }
        spdlog::info("The rewarded advertisement \"{}\" brought no reward", name);
        UIManager* ui = UIManager::Instance();
        const Localization* texts = Localization::Instance();
        if (ui != nullptr && texts != nullptr) {
          ui->ShowToast(texts->GetStr(InterfaceTexts::NO_AD_AVAILABLE));
        }
      });
}

}  // namespace game
