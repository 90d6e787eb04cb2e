#pragma once
// The views, the settings switches, the bonus badge and the animated panel
// as templates name them, registered beside the types they serve; one file
// per group keeps each file quick to compile.

namespace engine {
class ComponentRegistry;
}

namespace game {

// Everything below, in order.
void RegisterPopupContentTypes(engine::ComponentRegistry& types);

namespace popup_types {
// Popup (the settings view), ConnectionView, RateView, UnlockView and the
// title screen.
void RegisterSmallViews(engine::ComponentRegistry& types);
// StoryComplete and RewardView.
void RegisterRewardViews(engine::ComponentRegistry& types);
// SettingButton, BonusRotator and the animated panel (Scene).
void RegisterWidgets(engine::ComponentRegistry& types);
}  // namespace popup_types

}  // namespace game
