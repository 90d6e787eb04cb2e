/*
 * Registers the smaller views under the names templates use, each with a table of field accessors.
 * The popup views take the shared fields from AddPopupFields and then add their own, while the
 * title screen lists its fields alone.
 */
#include "engine/scene/GameObject.h"
#include "game/ui/popups/ConnectionView.h"
#include "game/ui/popups/PopupContentTypes.h"
#include "game/ui/popups/PopupFields.h"
#include "game/ui/popups/RateView.h"
#include "game/ui/popups/StartGameView.h"
#include "game/ui/popups/UnlockView.h"

namespace game::popup_types {

void RegisterSmallViews(engine::ComponentRegistry& types) {
  // The plain Popup adds nothing to the shared fields, so its table goes straight into the helper
  // and needs no local name.
  AddPopupFields(types.RegisterComponent<Popup>("Popup"));

  auto& connection = types.RegisterComponent<ConnectionView>("ConnectionView");
  AddPopupFields(connection);
  connection.Field("btnRetry", &ConnectionView::btnRetry, &ConnectionView::SetBtnRetry);

  auto& rate = types.RegisterComponent<RateView>("RateView");
  AddPopupFields(rate);
  rate.Field("stars", &RateView::stars, &RateView::SetStars)
      .Field("starButtons", &RateView::starButtons, &RateView::SetStarButtons)
      .Field("androidLayout", &RateView::androidLayout, &RateView::SetAndroidLayout)
      .Field("iosLayout", &RateView::iosLayout, &RateView::SetIosLayout);

  auto& unlock = types.RegisterComponent<UnlockView>("UnlockView");
  AddPopupFields(unlock);
  unlock.Field("preview", &UnlockView::preview, &UnlockView::SetPreview)
      .Field("btnReward", &UnlockView::btnReward, &UnlockView::SetBtnReward);

  // AddPopupFields is not called here, so a template cannot set mask, panel or the like on this
  // type. The field name "world" is served by the globe accessors.
  types.RegisterComponent<StartGameView>("StartGameView")
      .Field("world", &StartGameView::globe, &StartGameView::SetGlobe)
      .Field("btnPlay", &StartGameView::btnPlay, &StartGameView::SetBtnPlay)
      .Field("rotationSpeed", &StartGameView::rotationSpeed, &StartGameView::SetRotationSpeed)
      .Field("baseRotationSpeed", &StartGameView::baseRotationSpeed,
             &StartGameView::SetBaseRotationSpeed);
}

}  // namespace game::popup_types
