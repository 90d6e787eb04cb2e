/*
 * Connects the names used in content to the C++ members of the day cell and the calendar view, and
 * has the day data asset register itself.
 */
#include "game/daily/DailyRewardContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyRewardSO.h"
#include "game/daily/DailyRewardView.h"
#include "game/daily/ItemDailyReward.h"
#include "game/ui/popups/PopupFields.h"

namespace game {

void RegisterDailyRewardContentTypes(engine::ComponentRegistry& types) {
  RegisterDailyRewardSOType(types);
  // The quoted names are what content refers to, so renaming a member should change only the
  // pointer beside its string.
  types.RegisterComponent<ItemDailyReward>("ItemDailyReward")
      .Field("preview", &ItemDailyReward::preview)
      .Field("txtValue", &ItemDailyReward::txtValue)
      .Field("mask", &ItemDailyReward::mask)
      .Field("textTitle", &ItemDailyReward::textTitle)
      .Field("iconNext", &ItemDailyReward::iconNext)
      .Field("iconDiamond", &ItemDailyReward::iconDiamond)
      .Field("highLight", &ItemDailyReward::highLight)
      .Field("effects", &ItemDailyReward::effects);
  // Held by reference because the fields arrive in two steps: the shared popup fields first, then
  // the calendar's own.
  auto& view = types.RegisterComponent<DailyRewardView>("DailyRewardView");
  popup_types::AddPopupFields(view);
  view.Field("data", &DailyRewardView::data)
      .Field("items", &DailyRewardView::items)
      .Field("btnClaim", &DailyRewardView::btnClaim)
      .Field("btnSkip", &DailyRewardView::btnSkip)
      .Field("textAllReceived", &DailyRewardView::textAllReceived)
      .Field("effectSlot", &DailyRewardView::effectSlot);
}

}  // namespace game
