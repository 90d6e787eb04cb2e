#pragma once
// The base of every modal view: a dimming backdrop over the screen and a
// content panel that pops (or fades) in and out with short tweens. While a
// view is open the interface manager reports a popup as shown, so touches
// on the game world are ignored, and a view that asks for it pauses the
// game. A click guard keeps a view from being shown or closed again while it
// animates: such requests are ignored, not queued.
//
// Every tween of a view runs on real time, so views animate while the game
// is paused. The settings view is a plain Popup; the other views derive
// from it.
//
// A view template carries: the backdrop image (`mask`), the panel's canvas
// group (`panel`), and optionally the close button (`btnClose`), whose
// button closes the view with the pop-out.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class Popup : public engine::Component {
 public:
  // Seconds of the pop-in and of the fade-in.
  static constexpr float SHOW_SECONDS = 0.3f;
  static constexpr float FADE_IN_SECONDS = 0.25f;
  // Seconds of either closing animation.
  static constexpr float HIDE_SECONDS = 0.25f;
  // The panel's scale at the start of a fade-in and at the end of a fade-out.
  static constexpr float FADE_SCALE = 1.5f;

  // --- Template fields ------------------------------------------------------------
  engine::ui::Image* mask() const { return mask_.get(); }
  void SetMask(engine::ui::Image* mask) { mask_ = mask; }
  engine::ui::CanvasGroup* Panel() const { return panel_.get(); }
  void SetPanel(engine::ui::CanvasGroup* panel) { panel_ = panel; }
  float targetAlpha() const { return targetAlpha_; }
  void SetTargetAlpha(float alpha) { targetAlpha_ = alpha; }
  float targetScale() const { return targetScale_; }
  void SetTargetScale(float scale) { targetScale_ = scale; }
  bool isPause() const { return isPause_; }
  void SetIsPause(bool isPause) { isPause_ = isPause; }
  engine::GameObject* btnClose() const { return btnClose_.get(); }
  void SetBtnClose(engine::GameObject* button) { btnClose_ = button; }
  // Marks the settings view.
  bool IsSetting() const { return isSetting_; }
  void SetIsSetting(bool isSetting) { isSetting_ = isSetting; }

  // --- State ----------------------------------------------------------------------
  // Set when the player closed the view.
  bool IsClickBack() const { return isClickBack_; }
  // False while a show or close animation runs.
  bool IsAllowClick() const { return isAllowClick_; }

  // --- Operations -----------------------------------------------------------------
  // The hidden start pose: close button shown, backdrop and panel clear,
  // panel at scale 0, the view filling its parent. An animation under way
  // goes on: a close still ends with the view put away and clicks allowed.
  void Reset();
  // Pops the panel in (0.3 s, OutBack) while the backdrop darkens.
  virtual void OnShow();
  // Shrinks the panel in from 1.5 while it and the backdrop fade in (0.25 s).
  virtual void OnFadeIn();
  // The player closes the view: the game resumes, the device buzzes once,
  // and the view fades out (`isFade`) or pops out.
  virtual void OnClickHide(bool isFade);
  // The two closing animations; `callBack` runs once the view is inactive.
  void OnHide(std::function<void()> callBack);
  void OnFadeOut(std::function<void()> callBack);

 protected:
  // Binds the close button to OnCloseButton.
  void Awake() override;
  // What the close button does: the pop-out close.
  virtual void OnCloseButton() { OnClickHide(false); }
  // A popup is shown; the game pauses when the view asks for it.
  void OnEnable() override;
  // No popup is shown any more, unless the connection view still is.
  void OnDisable() override;

  // Stops every tween of the panel, the backdrop and the view.
  void KillTweens();
  // The end of either closing animation.
  void FinishClose(bool resume, const std::function<void()>& callBack);
  void SetAllowClick(bool allow) { isAllowClick_ = allow; }

 private:
  engine::Handle<engine::ui::Image> mask_;
  engine::Handle<engine::ui::CanvasGroup> panel_;
  float targetAlpha_ = 0.7f;
  float targetScale_ = 1.0f;
  bool isPause_ = false;
  engine::Handle<engine::GameObject> btnClose_;
  bool isSetting_ = false;
  bool isClickBack_ = false;
  bool isAllowClick_ = true;
};

}  // namespace game
