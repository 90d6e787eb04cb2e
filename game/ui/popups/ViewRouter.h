#pragma once
// How the interface manager opens its popup views. Each view is made from
// its template the first time it is asked for, kept under the front overlay
// layer (the heads-up display's, above the rest of the display; without a
// display, one of the manager's canvas) below the splash curtain, and reused:
// every request applies the view's guard, makes the view if it is not there
// yet, runs the steps before showing, then activates and resets the view,
// brings it to the front and shows it.
//
// The templates are required content: the program refuses to start when one
// is missing (TemplatePaths is part of the content the code names), so a
// view never fails when first opened. Should a load still fail, the request
// does nothing and a later one tries again.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class ConnectionView;
class Popup;
class RateView;
class RewardView;
class StoryComplete;
class UIManager;
class UnlockView;

class ViewRouter {
 public:
  static constexpr std::string_view SETTING_VIEW = "Views/SettingView";
  static constexpr std::string_view STORY_COMPLETE = "Views/StoryComplete";
  static constexpr std::string_view UNLOCK_VIEW = "Views/UnlockView";
  static constexpr std::string_view REWARD_VIEW = "Views/RewardView";
  static constexpr std::string_view RATE_VIEW = "Views/RateView";
  static constexpr std::string_view CONNECTION_VIEW = "Views/ConnectionView";
  // The layer the views are kept under when there is no display.
  static constexpr std::string_view FRONT_LAYER = "FrontLayer";

  // Every view template, for the start-up check.
  static std::vector<std::string> TemplatePaths();

  explicit ViewRouter(UIManager& ui) : ui_(ui) {}

  void ShowSettingView();
  void ShowStoryComplete();
  void ShowUnlockView(std::shared_ptr<engine::Sprite> preview, std::function<void()> callback);
  void ShowRewardView(int type);
  void ShowRateView();
  // The caller has already marked the connection view as up.
  void ShowConnectionView();

  Popup* SettingView() const;
  game::StoryComplete* StoryComplete() const;
  game::UnlockView* UnlockView() const;
  game::RewardView* RewardView() const;
  game::RateView* RateView() const;
  game::ConnectionView* ConnectionView() const;

  // The layer the views live under; made on first use.
  engine::Transform* FrontLayer();

 private:
  // The view of `path`, made under the front layer when it is not there.
  template <class View>
  View* Open(engine::Handle<View>& slot, std::string_view path);
  // Activates, resets and brings the view to the front.
  static void Present(Popup& view);

  UIManager& ui_;
  engine::Handle<engine::GameObject> frontLayer_;
  engine::Handle<Popup> settingView_;
  engine::Handle<game::StoryComplete> storyComplete_;
  // Forwards the story-complete view's close to the UI manager's event.
  engine::Subscription storyCompleteClosed_;
  engine::Handle<game::UnlockView> unlockView_;
  engine::Handle<game::RewardView> rewardView_;
  engine::Handle<game::RateView> rateView_;
  engine::Handle<game::ConnectionView> connectionView_;
};

}  // namespace game
