#pragma once
// The interface manager: the heads-up display of the main scene (coin
// counter, settings and daily-reward buttons, the home screen's story,
// battle and doll-house buttons, the goal tag, toasts, the tap effect, the
// mask and the doll-house hint), the full-screen splash curtain that hides
// scene changes, and the flags other parts read (input enabled, a popup
// open, the connection view up). It lives on the long-lived object and draws
// on its own screen-overlay canvas, above every other screen.
//
// The display itself is content (content/Prefabs/Hud.json, named by the
// "hud" field), made under the canvas when the manager wakes, below the
// curtain. The manager keeps what each request asked for (the counter shown,
// the tag's line, ...) whether or not a display is there, so parts and tests
// can read it back, and puts it on screen when there is one.
//
// Buttons whose subsystem the game does not have yet stay hidden: each
// button's action is a link (HudLinks) the game around the display fills in,
// and a button with an empty link is never shown.
//
// The popup views are opened through ViewRouter (game/ui/popups).

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"
#include "game/core/AppInterface.h"
#include "game/core/Singleton.h"
#include "game/ui/HudLinks.h"

namespace engine {
class Camera;
class GameObject;
class Prefab;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

namespace game {

class HudView;
class ConnectionView;
class Popup;
class RateView;
class RewardView;
class StoryComplete;
class UnlockView;
class ViewRouter;

class UIManager : public Singleton<UIManager>, public AppInterface {
 public:
  // The remote number of the curtain's fade, in tenths of a second (its
  // default, in the remote settings' content, is 5: half a second).
  static constexpr std::string_view REMOTE_SPLASH_FADE = "delay_time_inter";
  // The remote switch that offers the skip-story button.
  static constexpr std::string_view REMOTE_SKIP_STORY = "Skip_Story";
  // Draw order of the manager's canvas: above the loading screen and the
  // scenes' own interface.
  static constexpr int CANVAS_SORTING_ORDER = 100;
  // Longest press, in seconds, that still counts as a tap.
  static constexpr float HOLD_THRESHOLD = 0.2f;
  // Toasts asked for within this many real seconds of the last are dropped.
  static constexpr double TOAST_GAP_SECONDS = 0.6;
  static constexpr float TOAST_HEIGHT = 300.0f;
  static constexpr float TOAST_SECONDS = 3.0f;
  // The top buttons come back this many game seconds after InteractButton.
  static constexpr double INTERACT_HIDE_SECONDS = 1.1;
  // Coin flight: how many coins fly, and what each flight pays.
  static constexpr int FLYING_COINS = 10;
  static constexpr int COIN_FLIGHT_REWARD = 10;
  // Once-only keys and analytics events of the doll house.
  static constexpr std::string_view EVENT_DOLLHOUSE_TAP = "Dollhouse_tap";
  static constexpr std::string_view KEY_TUT_CLICK_HOUSE = "tutclickHouse";
  static constexpr std::string_view EVENT_SKIP_STORY_PREFIX = "Skip_story_";

  // --- Splash curtain ---------------------------------------------------------------
  // With true: fades the curtain in and calls back once the screen is
  // covered. With false: removes the curtain and calls back at once. A fade
  // of zero or less calls back at once and leaves curtain and banner alone;
  // otherwise the banner hides while the curtain is up.
  void ShowSplash(bool isEnable, std::function<void()> callback) override;
  // The remote fade length, read at the moment of use.
  int splashFadeTenths() const;
  // Stores a fade length as a fetch of the remote settings would.
  void SetSplashFadeTenths(int tenths);
  // Whether the curtain object is shown (it may still be fading in).
  bool IsCurtainActive() const;
  engine::ui::CanvasGroup* curtain() const;
  engine::ui::Canvas* canvas() const;
  // The curtain's paper, stretched over the screen; set by content before
  // the manager wakes.
  const std::shared_ptr<engine::Sprite>& curtainArt() const { return curtainArt_; }
  void SetCurtainArt(std::shared_ptr<engine::Sprite> art) { curtainArt_ = std::move(art); }
  // The display's template; set by content before the manager wakes.
  const std::shared_ptr<const engine::Prefab>& hudPrefab() const { return hudPrefab_; }
  void SetHudPrefab(std::shared_ptr<const engine::Prefab> prefab) {
    hudPrefab_ = std::move(prefab);
  }
  // The display made from it; null without one.
  HudView* Hud() const;

  // --- Flags ------------------------------------------------------------------------
  // A plain flag other parts set around the curtain.
  bool IsShowSplash() const { return isShowSplash_; }
  void SetIsShowSplash(bool value) { isShowSplash_ = value; }
  // The interface takes input and taps get their feedback (set once the
  // main scene has loaded).
  bool IsEnable() const { return isEnable_; }
  void SetIsEnable(bool value) override { isEnable_ = value; }
  // Some popup is open: game-world touches are ignored meanwhile.
  bool IsShowPopup() const { return isShowPopup_; }
  void SetIsShowPopup(bool value) { isShowPopup_ = value; }
  // The lost-connection view is up.
  bool IsBlockConnection() const override { return isBlockConnection_; }
  void SetIsBlockConnection(bool value) { isBlockConnection_ = value; }
  // Marks the lost-connection view as up (so the connection check stops
  // asking), then shows it.
  void ShowConnectionView() override;

  // --- What the game does through the display ------------------------------------------
  void SetLinks(HudLinks links);
  const HudLinks& Links() const { return links_; }
  // Developer runs: the level list's button shows.
  void ShowDeveloperTools(bool isShow);
  bool IsDeveloperTools() const { return isDeveloperTools_; }

  // --- Coins --------------------------------------------------------------------------
  // Counts the coin number to the saved balance (on the coin-changed event).
  void UpdateCoin() override;
  // The value the counter shows or is counting to.
  int shownCoin() const { return shownCoin_; }
  // Shows or hides the coin counter, set to the saved balance at once.
  void EnableTextCoin(bool isEnable);
  bool IsTextCoinEnabled() const { return isTextCoinEnabled_; }
  // Shows or hides the coin counter as it is.
  void ActiveCoinPanel(bool isActive);
  // Where flying coins land: the coin icon's world position (screen pixels
  // on the overlay canvas); the origin without a display.
  glm::vec3 CoinPos() const;
  // Ten coins burst from `pos` and fly to the coin icon; a second later the
  // balance grows by COIN_FLIGHT_REWARD, half a second after that `callback`.
  void MoveCoin(std::function<void()> callback, glm::vec3 pos);

  // --- Buttons ------------------------------------------------------------------------
  void EnableSetting(bool isEnable);
  bool IsSettingEnabled() const { return isSettingEnabled_; }
  // Settings, coin counter and daily reward together.
  void ActiveButton(bool isActive);
  // The settings and coin buttons; the daily reward too on the home screen
  // of the main scene.
  void ActiveTopButton(bool isActive);
  bool IsTopButtonShown() const { return isTopButtonShown_; }
  // Hides the settings and coin buttons for INTERACT_HIDE_SECONDS of game time.
  void InteractButton();
  // Shows the daily-reward button with its ready badge (not while the
  // connection view blocks), or hides it.
  void EnableDailyReward(bool isEnable);
  bool IsDailyRewardShown() const { return isDailyRewardShown_; }
  bool IsDailyBadgeShown() const { return isDailyBadgeShown_; }
  // The story and battle buttons; made clickable when shown.
  void SetActiveButtonDaily(bool isActive);
  // Shows the collection button with its badge of a new pack (not while
  // the connection view blocks), or hides it.
  void EnableCollection(bool isEnable);
  bool IsCollectionShown() const { return isCollectionShown_; }
  void SetActiveBtnBuildHome(bool isActive);
  // Story, battle and the doll house follow `isActive`, back the opposite.
  void ActiveButtonWhenBuildHome(bool isActive);
  // The doll house's room caption (shown once the house is reached).
  void ShowDollHouseCaption(bool isShown);
  // Back follows `isActive`, the coin counter the opposite; false also hides
  // the doll-house caption.
  void ActiveButtonClickDollHouse(bool isActive);
  // The skip button: never while the remote switch is off; its advertisement
  // mark shows once the free skip is used.
  void ActiveButtonSkipStory(bool isActive);
  void ActiveMask(bool isActive);
  bool IsMaskShown() const { return isMaskShown_; }
  // Keeps the page arrows' horizontal place and puts them at `pos.y`.
  void SetPositionButton(glm::vec2 pos);
  // Gives the coin layer's canvas its camera.
  void SetCameraForPopup();
  void SetPopupCamera(engine::Camera* camera);
  // What each button is asked to be; on screen only when its link is there.
  bool IsNextStoryShown() const { return isNextStoryShown_; }
  bool IsBattleShown() const { return isBattleShown_; }
  bool IsBuildShown() const { return isBuildShown_; }
  bool IsBackShown() const { return isBackShown_; }
  bool IsSkipShown() const { return isSkipShown_; }
  bool IsSkipAdMarkShown() const { return isSkipAdMarkShown_; }
  bool IsTabTextShown() const { return isTabTextShown_; }

  // --- Goal tag -----------------------------------------------------------------------
  // Shows the goal tag with the story's goal icon and line.
  void SetDataTag(std::shared_ptr<engine::Sprite> icon, std::string text);
  // Shows or hides the goal tag (with what it was last given).
  void SetActiveTag(bool isActive);
  bool IsTagShown() const { return isTagShown_; }
  const std::shared_ptr<engine::Sprite>& TagIcon() const { return tagIcon_; }
  const std::string& TagText() const { return tagText_; }

  // --- Toast and tap effect -----------------------------------------------------------
  // A fresh toast rises with `message`; dropped within TOAST_GAP_SECONDS of
  // the last one.
  void ShowToast(const std::string& message) override;
  int ToastCount() const { return toastCount_; }
  // A tap ring at `pos` (screen pixels on the overlay canvas).
  void ShowClickEffect(glm::vec2 pos);
  int ClickEffectCount() const { return clickEffectCount_; }

  // --- Handlers of the display's buttons -------------------------------------------------
  void OnClickNextStory();
  void OnClickBattle();
  void OnClickBuildHome();
  void OnClickBack();
  void OnClickSkipStory();
  // After a story: the first time level 3 is reached, point at the doll house.
  void CheckTutClickDollHouse();
  bool IsHandTutShown() const { return isHandTutShown_; }

  // --- Designers' level list (developer runs) ------------------------------------------
  void OnActiveSelectLevel();
  bool IsSelectLevelShown() const { return isSelectLevelShown_; }
  // Makes `level` the current level and starts the level over there.
  void SelectLevelMedia(int level);

  // --- Views (opened by game/ui/popups/ViewRouter) ----------------------------------
  // Each view is made on first use and reused; see ViewRouter for the steps.
  // The settings view; nothing while it is open.
  void ShowSettingView();
  // The story's reward; the coin counter shows with it.
  void ShowStoryComplete();
  // Raised each time the story-complete popup has closed after its claim.
  engine::Action<>& OnStoryCompleteClosed() { return onStoryCompleteClosed_; }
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
  // Builds the canvas, the display and the curtain.
  void OnAwake() override;
  // The daily-reward button starts hidden, the banner's place shown.
  void Start() override;
  // Tap feedback.
  void Update() override;

 private:
  void BuildHud(engine::GameObject& canvasObject);
  void BindButtons();
  // Puts every flag on screen.
  void ApplyAll();
  void ApplyButton(engine::ui::Button* button, bool wanted, bool linked);
  void ApplyCoinCounter();
  void ApplyDailyReward();
  void ApplyCollection();
  void ApplyTopButtons();
  bool RemoteSkipStory() const;
  void SkipSteps(bool withInterstitial);
  engine::Routine HideTopButtonsAWhile();
  engine::Routine ToastGap();
  engine::Routine AddCoin(std::function<void()> callback);

  engine::Handle<engine::ui::Canvas> canvas_;
  engine::Handle<engine::ui::CanvasGroup> curtain_;
  engine::Handle<HudView> hud_;
  engine::Handle<engine::Camera> popupCamera_;
  std::shared_ptr<engine::Sprite> curtainArt_;
  std::shared_ptr<const engine::Prefab> hudPrefab_;
  HudLinks links_;

  int shownCoin_ = 0;
  bool isShowSplash_ = false;
  engine::Action<> onStoryCompleteClosed_;
  bool isEnable_ = false;
  bool isShowPopup_ = false;
  bool isBlockConnection_ = false;
  bool isDeveloperTools_ = false;

  bool isSettingEnabled_ = false;
  bool isTextCoinEnabled_ = false;
  bool isTopButtonShown_ = true;
  bool isDailyRewardShown_ = false;
  bool isCollectionShown_ = false;
  bool isDailyBadgeShown_ = false;
  bool isNextStoryShown_ = false;
  bool isBattleShown_ = false;
  bool isBuildShown_ = false;
  bool isBackShown_ = false;
  bool isSkipShown_ = false;
  bool isSkipAdMarkShown_ = false;
  bool isTabTextShown_ = false;
  bool isMaskShown_ = false;
  bool isHandTutShown_ = false;
  bool isSelectLevelShown_ = false;

  bool isTagShown_ = false;
  std::shared_ptr<engine::Sprite> tagIcon_;
  std::string tagText_;

  // Tap feedback.
  bool isHold_ = false;
  float holdCount_ = 0.0f;
  bool allowToast_ = true;
  int toastCount_ = 0;
  int clickEffectCount_ = 0;

  std::shared_ptr<ViewRouter> views_;
};

}  // namespace game
