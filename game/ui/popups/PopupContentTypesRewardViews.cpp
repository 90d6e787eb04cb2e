/*
 * Ties the field names used in templates to getter and setter pairs of two popup views. Each view
 * is registered first, then AddPopupFields puts the shared popup fields on the returned table, and
 * the view's own fields are chained onto that same table.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupContentTypes.h"
#include "game/ui/popups/PopupFields.h"
#include "game/ui/popups/RewardView.h"
#include "game/ui/popups/StoryComplete.h"

namespace game::popup_types {

void RegisterRewardViews(engine::ComponentRegistry& types) {
  auto& story = types.RegisterComponent<StoryComplete>("StoryComplete");
  AddPopupFields(story);
  story.Field("btnAds", &StoryComplete::btnAds, &StoryComplete::SetBtnAds)
      .Field("btnNothanks", &StoryComplete::btnNothanks, &StoryComplete::SetBtnNothanks)
      .Field("fireWork", &StoryComplete::fireWork, &StoryComplete::SetFireWork)
      .Field("iconDiamon", &StoryComplete::iconDiamon, &StoryComplete::SetIconDiamon)
      .Field("textReward", &StoryComplete::textReward, &StoryComplete::SetTextReward);

  auto& reward = types.RegisterComponent<RewardView>("RewardView");
  AddPopupFields(reward);
  // The two layout fields are separate names for slots 0 and 1 of one array in RewardView, the
  // order SetType relies on when it picks a button group. The two value fields replace the
  // defaults of 50 and 100.
  reward.Field("iconDiamon", &RewardView::iconDiamon, &RewardView::SetIconDiamon)
      .Field("layoutFree", &RewardView::layoutFree, &RewardView::SetLayoutFree)
      .Field("layoutBattle", &RewardView::layoutBattle, &RewardView::SetLayoutBattle)
      .Field("btnFreeAds", &RewardView::btnFreeAds, &RewardView::SetBtnFreeAds)
      .Field("btnClaim", &RewardView::btnClaim, &RewardView::SetBtnClaim)
      .Field("btnClaimAds", &RewardView::btnClaimAds, &RewardView::SetBtnClaimAds)
      .Field("textRewardValue", &RewardView::textRewardValue, &RewardView::SetTextRewardValue)
      .Field("freeRewardValue", &RewardView::freeRewardValue, &RewardView::SetFreeRewardValue)
      .Field("battleRewardValue", &RewardView::battleRewardValue,
             &RewardView::SetBattleRewardValue);
}

}  // namespace game::popup_types
