/*
 * Connects the services kit to the content system in two ways. One function registers component
 * types under the names that content uses, with accessors for the fields content may fill. The
 * other lists the paths the kit loads at run time.
 */
#include "game/services/ServicesContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "game/localization/StaticText.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/ConsentButton.h"
#include "game/services/ConsentView.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdKinds.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/MediationManager.h"
#include "game/services/UMPManager.h"

namespace game {

// Each field name is paired with a getter and a setter. Names are matched as text, so renaming one
// here means changing the content that uses it.
void RegisterServicesContentTypes(engine::ComponentRegistry& types) {
  types.RegisterComponent<MediationManager>("MediationManager");
  types.RegisterComponent<AppOpenAdManager>("AppOpenAdManager");
  types.RegisterComponent<UMPManager>("UMPManager");
  types.RegisterComponent<HouseAdCard>("HouseAdCard")
      .Field("illustration", &HouseAdCard::illustration, &HouseAdCard::SetIllustration)
      .Field("headline", &HouseAdCard::headline, &HouseAdCard::SetHeadline)
      .Field("body", &HouseAdCard::body, &HouseAdCard::SetBody)
      .Field("btnClose", &HouseAdCard::btnClose, &HouseAdCard::SetBtnClose)
      .Field("countdown", &HouseAdCard::countdown, &HouseAdCard::SetCountdown)
      .Field("countdownBadge", &HouseAdCard::countdownBadge, &HouseAdCard::SetCountdownBadge)
      .Field("rewardBadge", &HouseAdCard::rewardBadge, &HouseAdCard::SetRewardBadge);
  types.RegisterComponent<ConsentButton>("ConsentButton");
  types.RegisterComponent<ConsentView>("ConsentView")
      .Field("btnAllow", &ConsentView::btnAllow, &ConsentView::SetBtnAllow)
      .Field("btnDecline", &ConsentView::btnDecline, &ConsentView::SetBtnDecline);
}

// Gives four card paths, three for each house advertisement kind and one for the dialog; two kinds
// would give 4 + 6 + 1 = 11. Duplicates are kept when kinds share a path.
std::vector<std::string> ServicesContentPaths() {
  std::vector<std::string> paths;
  for (std::string_view card : {HouseAdNetwork::FULL_SCREEN_CARD, HouseAdNetwork::REWARDED_CARD,
                                HouseAdNetwork::BANNER_CARD, HouseAdNetwork::MREC_CARD}) {
    // A string_view becomes a string only explicitly, which emplace_back does and push_back would
    // not.
    paths.emplace_back(card);
  }
  for (const HouseAdKind& kind : HOUSE_AD_KINDS) {
    paths.emplace_back(kind.illustration);
    paths.emplace_back(kind.headline);
    paths.emplace_back(kind.body);
  }
  paths.emplace_back(UMPManager::VIEW_PATH);
  return paths;
}

}  // namespace game
