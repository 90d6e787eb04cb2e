#pragma once
// The interface manager, for now the part of it the start-up needs: the
// full-screen splash curtain that hides scene changes, the flags other parts
// read (input enabled, a popup open, the connection view up) and the hooks
// for the coin display and the lost-connection view. It lives on the
// long-lived object and draws on its own screen-overlay canvas, above every
// other screen.

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "game/core/Singleton.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

namespace game {

class UIManager : public Singleton<UIManager> {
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
  void ShowSplash(bool isEnable, std::function<void()> callback);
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
  void SetIsEnable(bool value) { isEnable_ = value; }
  // Some popup is open: game-world touches are ignored meanwhile.
  bool IsShowPopup() const { return isShowPopup_; }
  void SetIsShowPopup(bool value) { isShowPopup_ = value; }

  // Refreshes the coin display from the saved balance. There is no coin
  // counter on screen yet; the value it would show is kept.
  void UpdateCoin();
  int shownCoin() const { return shownCoin_; }

  // The lost-connection view is up.
  bool IsBlockConnection() const { return isBlockConnection_; }
  void SetIsBlockConnection(bool value) { isBlockConnection_ = value; }
  // Shows the lost-connection view. Until the view exists this marks it as
  // up (so the connection check stops asking) and logs.
  void ShowConnectionView();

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
};

}  // namespace game
