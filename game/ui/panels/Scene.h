#pragma once
// The base of full-screen interface panels that open and close with an
// animation and are destroyed when closed (the doll-house panel derives
// from it). A panel has a dimming background and a content group; each way
// of showing it (instant, slide from one of four sides, scale, fade, rotate)
// has a matching way of hiding it. While a show animation runs, further show
// requests are ignored; hide requests always run, and each calls its
// callback just before the panel goes.
//
// The scale, fade and rotate animations run on real time, so they play
// while the game is paused. A slide leaves through the side opposite to the
// one it came in from, carrying on the same motion.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/PanelKinds.h"

namespace game {

class Scene : public engine::Component {
 public:
  static constexpr float SLIDE_SECONDS = 0.6f;
  static constexpr float SCALE_SECONDS = 0.3f;
  static constexpr float FADE_SECONDS = 0.8f;
  static constexpr float ROTATE_SECONDS = 1.0f;
  // The smallest content scale the scale and rotate animations use.
  static constexpr float SMALL_SCALE = 0.01f;
  // The overshoot of the scale-out.
  static constexpr float SCALE_OUT_PEAK = 1.3f;
  // Two full turns, clockwise.
  static constexpr float ROTATE_DEGREES = -720.0f;

  using Callback = std::function<void()>;

  // --- Template fields ------------------------------------------------------------
  engine::ui::Image* backGround() const { return backGround_.get(); }
  void SetBackGround(engine::ui::Image* image) { backGround_ = image; }
  engine::ui::CanvasGroup* sceneContent() const { return sceneContent_.get(); }
  void SetSceneContent(engine::ui::CanvasGroup* content) { sceneContent_ = content; }

  // --- State ----------------------------------------------------------------------
  bool IsAllowClick() const { return isAllowClick_; }
  Configs::SLIDE_DIRECTION currentDirection() const { return currentDirection_; }
  float frameWidth() const { return frameWidth_; }
  float frameHeight() const { return frameHeight_; }

  // --- Operations -----------------------------------------------------------------
  // The hidden pose: background and content clear, content at scale 0, the
  // panel at scale 1 on its parent's origin; measures the panel.
  void Reset();
  // The background's alpha, keeping its colour.
  void SetColorBackGround(float value);
  // Stops every tween of the panel, then destroys it.
  void DestroyScene();

  void NormalShow();
  void SlideShow(Configs::SLIDE_DIRECTION direction);
  void ScaleIn();
  void FadeIn();
  void RotateShow();

  void NormalHide(Callback callback = {});
  void SlideHide(Callback callback = {});
  void ScaleOut(Callback callback = {});
  void FadeOut(Callback callback = {});
  void RotateHide(Callback callback = {});

  // Where a slide of `direction` starts (show) and ends (hide), on a panel
  // of `width` × `height`.
  static glm::vec2 SlideStart(Configs::SLIDE_DIRECTION direction, float width, float height);
  static glm::vec2 SlideEnd(Configs::SLIDE_DIRECTION direction, float width, float height);

 private:
  void KillTweens();
  // Calls back, allows clicks again and destroys the panel.
  void Close(const Callback& callback);
  void SetContentAlpha(float alpha);
  void SetContentScale(float scale);
  engine::Transform* ContentTransform() const;

  engine::Handle<engine::ui::Image> backGround_;
  engine::Handle<engine::ui::CanvasGroup> sceneContent_;
  bool isAllowClick_ = true;
  Configs::SLIDE_DIRECTION currentDirection_ = Configs::SLIDE_DIRECTION::LEFT_TO_RIGHT;
  engine::SequenceRef sequence_;
  float frameWidth_ = 0.0f;
  float frameHeight_ = 0.0f;
};

}  // namespace game
