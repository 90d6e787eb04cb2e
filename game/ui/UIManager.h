#pragma once
// The interface manager: the full-screen splash curtain that hides scene
// changes, the flags other parts read (input enabled, a popup open, the
// connection view up), the hooks for the coin display and the lost-connection
// view, and the requests the level makes of the heads-up display (settings
// and coin counter shown, the story's goal tag) and of the unlock view. It
// lives on the long-lived object and draws on its own screen-overlay canvas,
// above every other screen.
//
// The heads-up controls and the views are built by the interface; until a
// control is there, the manager keeps what was asked of it, so the control
// shows the right state the moment it arrives, and each request is logged.
// The popup views are opened through ViewRouter (game/ui/popups).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/core/AppInterface.h"
#include "game/core/Singleton.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

namespace game {

class ConnectionView;
class Popup;
class RateView;
class RewardView;
class StoryComplete;
class UnlockView;
class ViewRouter;

class UIManager : public Singleton<UIManager>, public AppInterface {
 public:
  // The curtain's fade in tenths of a second. Remote configuration tunes it
  // ("delay_time_inter"); until that exists the game uses its default, 5,
  // which is half a second.
  static constexpr int DEFAULT_SPLASH_FADE_TENTHS = 5;
  // Draw order of the manager's canvas: above the loading screen and the
  // scenes' own interface.
  static constexpr int CANVAS_SORTING_ORDER = 100;

  // With true: fades the curtain in and calls back once the screen is
  // covered. With false: removes the curtain and calls back at once. A fade
  // of zero or less calls back at once and leaves curtain and banner alone;
  // otherwise the banner hides while the curtain is up.
  void ShowSplash(bool isEnable, std::function<void()> callback) override;
  int splashFadeTenths() const { return splashFadeTenths_; }
  void SetSplashFadeTenths(int tenths) { splashFadeTenths_ = tenths; }
  // Whether the curtain object is shown (it may still be fading in).
  bool IsCurtainActive() const;
  engine::ui::CanvasGroup* curtain() const;
  engine::ui::Canvas* canvas() const;
  // The curtain's paper, stretched over the screen; set by content before
  // the manager wakes.
  const std::shared_ptr<engine::Sprite>& curtainArt() const { return curtainArt_; }
  void SetCurtainArt(std::shared_ptr<engine::Sprite> art) { curtainArt_ = std::move(art); }

  // A plain flag other parts set around the curtain.
  bool IsShowSplash() const { return isShowSplash_; }
  void SetIsShowSplash(bool value) { isShowSplash_ = value; }
  // The interface takes input (set once the main scene has loaded).
  bool IsEnable() const { return isEnable_; }
  void SetIsEnable(bool value) override { isEnable_ = value; }
  // Some popup is open: game-world touches are ignored meanwhile.
  bool IsShowPopup() const { return isShowPopup_; }
  void SetIsShowPopup(bool value) { isShowPopup_ = value; }

  // Refreshes the coin display from the saved balance. There is no coin
  // counter on screen yet; the value it would show is kept.
  void UpdateCoin() override;
  int shownCoin() const { return shownCoin_; }

  // The lost-connection view is up.
  bool IsBlockConnection() const override { return isBlockConnection_; }
  void SetIsBlockConnection(bool value) { isBlockConnection_ = value; }
  // Marks the lost-connection view as up (so the connection check stops
  // asking), then shows it.
  void ShowConnectionView() override;

  // --- Heads-up display -----------------------------------------------------------
  // The settings button and the coin counter.
  void EnableSetting(bool isEnable);
  bool IsSettingEnabled() const { return isSettingEnabled_; }
  void EnableTextCoin(bool isEnable);
  bool IsTextCoinEnabled() const { return isTextCoinEnabled_; }
  // The goal tag: shows it with the story's goal icon and line.
  void SetDataTag(std::shared_ptr<engine::Sprite> icon, std::string text);
  // Shows or hides the goal tag (with what it was last given).
  void SetActiveTag(bool isActive);
  bool IsTagShown() const { return isTagShown_; }
  const std::shared_ptr<engine::Sprite>& TagIcon() const { return tagIcon_; }
  const std::string& TagText() const { return tagText_; }

  // --- Views (opened by game/ui/popups/ViewRouter) ----------------------------------
  // Each view is made on first use and reused; see ViewRouter for the steps.
  // The settings view; nothing while it is open.
  void ShowSettingView();
  // The story's reward; the coin counter shows with it.
  void ShowStoryComplete();
  // The view offering a rewarded advertisement for an item the player
  // cannot pay for: `preview` is the item's picture, `callback` unlocks it
  // once the advertisement was watched. The coin counter shows with it.
  void ShowUnlockView(std::shared_ptr<engine::Sprite> preview, std::function<void()> callback);
  // The battle (type 1 and above) or free (type 0) reward; nothing while
  // another popup is open.
  void ShowRewardView(int type);
  void ShowRateView();
  // The views once made (null before).
  Popup* SettingView() const;
  game::StoryComplete* StoryComplete() const;
  game::UnlockView* UnlockView() const;
  game::RewardView* RewardView() const;
  game::RateView* RateView() const;
  game::ConnectionView* ConnectionView() const;
  ViewRouter& views();

 protected:
  // Builds the canvas and the curtain.
  void OnAwake() override;

 private:
  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<engine::ui::CanvasGroup> curtain_;
  std::shared_ptr<engine::Sprite> curtainArt_;
  int splashFadeTenths_ = DEFAULT_SPLASH_FADE_TENTHS;
  int shownCoin_ = 0;
  bool isShowSplash_ = false;
  bool isEnable_ = false;
  bool isShowPopup_ = false;
  bool isBlockConnection_ = false;
  bool isSettingEnabled_ = false;
  bool isTextCoinEnabled_ = false;
  bool isTagShown_ = false;
  std::shared_ptr<engine::Sprite> tagIcon_;
  std::string tagText_;
  std::shared_ptr<ViewRouter> views_;
};

}  // namespace game
