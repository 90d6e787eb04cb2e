/*
 * Plays the opening and closing animations of a panel and destroys it once it has closed. A show
 * passes the click guard, calls Reset to stop old tweens, measure the panel and take the hidden
 * pose, then sets or animates the visible pose. A hide skips the guard and ends in Close, at once
 * or when its animation completes. The slide pair also shares the direction and size recorded by
 * the last show, which the hide needs to find its way out.
 */
#include "game/ui/panels/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

using Configs::SLIDE_DIRECTION;

// Offsets are one full panel size from the centre, so the panel starts just outside its resting
// place. On a 1080 by 1920 panel, LEFT_TO_RIGHT gives (-1080, 0) and UP_TO_DOWN gives (0, 1920). A
// value outside the enum gives no offset.
glm::vec2 Scene::SlideStart(SLIDE_DIRECTION direction, float width, float height) {
  switch (direction) {
    case SLIDE_DIRECTION::LEFT_TO_RIGHT:
      return {-width, 0.0f};
    case SLIDE_DIRECTION::RIGHT_TO_LEFT:
      return {width, 0.0f};
    case SLIDE_DIRECTION::DOWN_TO_UP:
      return {0.0f, -height};
    case SLIDE_DIRECTION::UP_TO_DOWN:
      return {0.0f, height};
  }
  return {0.0f, 0.0f};
}

// A panel 1080 wide that came in from -1080 with LEFT_TO_RIGHT leaves towards +1080.
glm::vec2 Scene::SlideEnd(SLIDE_DIRECTION direction, float width, float height) {
  // Out through the far side: the start offset mirrored.
  return -SlideStart(direction, width, height);
}

engine::Transform* Scene::ContentTransform() const {
  engine::ui::CanvasGroup* content = sceneContent_.get();
  return content ? &content->transform() : nullptr;
}

void Scene::SetContentAlpha(float alpha) {
  if (engine::ui::CanvasGroup* content = sceneContent_.get()) content->setAlpha(alpha);
}

void Scene::SetContentScale(float scale) {
  if (engine::Transform* content = ContentTransform()) content->setLocalScale(glm::vec3(scale));
}

void Scene::SetColorBackGround(float value) {
  if (engine::ui::Image* background = backGround_.get()) background->setAlpha(value);
}

// Tweens are stopped per target, so the content group and the background need their own calls
// besides those for the panel. The sequence goes first, as it drives several of these targets at
// once.
void Scene::KillTweens() {
  sequence_.Kill();
  engine::tween::Kill(*this);
  engine::tween::Kill(gameObject());
  if (engine::ui::CanvasGroup* content = sceneContent_.get()) {
    engine::tween::Kill(*content);
    engine::tween::Kill(content->gameObject());
  }
  if (engine::ui::Image* background = backGround_.get()) engine::tween::Kill(*background);
}

void Scene::Reset() {
  // Old tweens must stop before the pose is written, or they would go on changing the alpha and
  // scale set below. The new sequence is the one FadeIn and RotateShow then fill.
  KillTweens();
  sequence_ = engine::tween::Sequence(*this);
  const glm::vec2 size = engine::ui::RequireRectTransform(gameObject()).size();
  frameWidth_ = size.x;
  frameHeight_ = size.y;
  SetColorBackGround(0.0f);
  SetContentAlpha(0.0f);
  SetContentScale(0.0f);
  transform().setLocalScale(glm::vec3(1.0f));
  transform().setLocalPosition(glm::vec3(0.0f));
}

void Scene::DestroyScene() {
  KillTweens();
  world().Destroy(gameObject());
}

void Scene::Close(const Callback& callback) {
  // The callback runs while the panel still exists, and an empty one is skipped. Destruction comes
  // last because the steps before it still use the panel.
  if (callback) callback();
  isAllowClick_ = true;
  DestroyScene();
}

// --- Instant ------------------------------------------------------------------------

void Scene::NormalShow() {
  if (!isAllowClick_) return;
  Reset();
  SetContentScale(1.0f);
  SetColorBackGround(1.0f);
  SetContentAlpha(1.0f);
  isAllowClick_ = true;
}

// Needs no animation, so the callback has already run when this returns.
void Scene::NormalHide(Callback callback) {
  Close(callback);
}

// --- Slide ----------------------------------------------------------------------------

void Scene::SlideShow(SLIDE_DIRECTION direction) {
  // The guard is not raised here: a second slide during the first restarts it.
  if (!isAllowClick_) return;
  Reset();
  SetColorBackGround(1.0f);
  SetContentScale(1.0f);
  SetContentAlpha(1.0f);
  // Has to follow Reset, which measures the frame size used here.
  const glm::vec2 start = SlideStart(direction, frameWidth_, frameHeight_);
  transform().setLocalPosition({start.x, start.y, 0.0f});
  // Kept so that SlideHide can leave through the opposite side.
  currentDirection_ = direction;
  // The completion holds a handle instead of this, since the panel may be destroyed before the
  // tween ends. The other animations do the same.
  engine::Handle<Scene> self(this);
  engine::tween::LocalMove(transform(), glm::vec3(0.0f), SLIDE_SECONDS)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([self] {
        if (Scene* scene = self.get()) scene->isAllowClick_ = true;
      });
}

void Scene::SlideHide(Callback callback) {
  const glm::vec2 end = SlideEnd(currentDirection_, frameWidth_, frameHeight_);
  engine::Handle<Scene> self(this);
  engine::tween::Kill(gameObject());
  engine::tween::LocalMove(transform(), {end.x, end.y, 0.0f}, SLIDE_SECONDS)
      .SetEase(engine::Ease::OutCubic)
      .OnComplete([self, callback = std::move(callback)] {
        if (Scene* scene = self.get()) scene->Close(callback);
      });
}

// --- Scale ----------------------------------------------------------------------------

void Scene::ScaleIn() {
  if (!isAllowClick_) return;
  // Lowered before the animation starts, so another show request returns at the check above until
  // the scale tween completes.
  isAllowClick_ = false;
  Reset();
  // Reset leaves the content at scale 0; growth starts from 0.01 instead.
  SetContentScale(SMALL_SCALE);
  engine::Handle<Scene> self(this);
  if (engine::ui::CanvasGroup* content = sceneContent_.get()) {
    engine::tween::Scale(content->transform(), 1.0f, SCALE_SECONDS)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .OnComplete([self] {
          if (Scene* scene = self.get()) scene->isAllowClick_ = true;
        });
    engine::tween::Fade(*content, 1.0f, SCALE_SECONDS).SetUpdate(true);
  } else {
    // Without content there is no scale tween to complete, so the guard is raised here; otherwise
    // every later show would be refused.
    isAllowClick_ = true;
  }
  if (engine::ui::Image* background = backGround_.get()) {
    engine::tween::Fade(*background, 1.0f, SCALE_SECONDS).SetUpdate(true);
  }
}

void Scene::ScaleOut(Callback callback) {
  isAllowClick_ = false;
  KillTweens();
  sequence_ = engine::tween::Sequence(*this);
  if (engine::Transform* content = ContentTransform()) {
    // The content first swells to 1.3, then shrinks to 0.01. Appended steps run one after the
    // other at 0.3 seconds each, so Close comes after about 0.6 seconds.
    sequence_.Append(engine::tween::Scale(*content, SCALE_OUT_PEAK, SCALE_SECONDS)
                         .SetEase(engine::Ease::InCubic));
    sequence_.Append(
        engine::tween::Scale(*content, SMALL_SCALE, SCALE_SECONDS).SetEase(engine::Ease::OutCubic));
  }
  engine::Handle<Scene> self(this);
  sequence_.SetUpdate(true).OnComplete([self, callback = std::move(callback)] {
    if (Scene* scene = self.get()) scene->Close(callback);
  });
}

// --- Fade -----------------------------------------------------------------------------

void Scene::FadeIn() {
  if (!isAllowClick_) return;
  isAllowClick_ = false;
  Reset();
  SetContentScale(1.0f);
  if (engine::ui::Image* background = backGround_.get()) {
    // Both fades are inserted at time 0, so they run together and the sequence lasts 0.8 seconds
    // rather than 1.6.
    sequence_.Insert(0.0f, engine::tween::Fade(*background, 1.0f, FADE_SECONDS));
  }
  if (engine::ui::CanvasGroup* content = sceneContent_.get()) {
    sequence_.Insert(0.0f, engine::tween::Fade(*content, 1.0f, FADE_SECONDS));
  }
  engine::Handle<Scene> self(this);
  sequence_.SetUpdate(true).OnComplete([self] {
    if (Scene* scene = self.get()) scene->isAllowClick_ = true;
  });
}

void Scene::FadeOut(Callback callback) {
  isAllowClick_ = false;
  // Stops a fade-in that is still running, which would otherwise pull the alphas back up against
  // the fade-out.
  KillTweens();
  sequence_ = engine::tween::Sequence(*this);
  if (engine::ui::Image* background = backGround_.get()) {
    sequence_.Insert(0.0f, engine::tween::Fade(*background, 0.0f, FADE_SECONDS));
  }
  if (engine::ui::CanvasGroup* content = sceneContent_.get()) {
    sequence_.Insert(0.0f, engine::tween::Fade(*content, 0.0f, FADE_SECONDS));
  }
  engine::Handle<Scene> self(this);
  sequence_.SetUpdate(true).OnComplete([self, callback = std::move(callback)] {
    if (Scene* scene = self.get()) scene->Close(callback);
  });
}

// --- Rotate ---------------------------------------------------------------------------

void Scene::RotateShow() {
  if (!isAllowClick_) return;
  isAllowClick_ = false;
  Reset();
  SetColorBackGround(1.0f);
  SetContentAlpha(1.0f);
  SetContentScale(SMALL_SCALE);
  if (engine::Transform* content = ContentTransform()) {
    // Reset does not touch the content's rotation, so it is cleared here to give the spin a known
    // start.
    content->setLocalEulerAngles(glm::vec3(0.0f));
    // Turning by -720 degrees ends in the same orientation as 0, so the mode has to count whole
    // turns for any spin to be seen.
    sequence_.Insert(
        0.0f, engine::tween::LocalRotate(*content, {0.0f, 0.0f, ROTATE_DEGREES}, ROTATE_SECONDS,
                                         engine::RotateMode::FastBeyond360));
    sequence_.Insert(0.0f, engine::tween::Scale(*content, 1.0f, ROTATE_SECONDS));
  }
  // Nothing allows clicks again when it ends: a rotated-in panel is only hidden.
}

void Scene::RotateHide(Callback callback) {
  isAllowClick_ = false;
  KillTweens();
  sequence_ = engine::tween::Sequence(*this);
  if (engine::Transform* content = ContentTransform()) {
    sequence_.Insert(
        0.0f, engine::tween::LocalRotate(*content, {0.0f, 0.0f, ROTATE_DEGREES}, ROTATE_SECONDS,
                                         engine::RotateMode::FastBeyond360));
    // Spin and shrink both start at 0 and last one second, so the content is at its smallest just
    // as the turns end and Close runs.
    sequence_.Insert(0.0f, engine::tween::Scale(*content, SMALL_SCALE, ROTATE_SECONDS));
  }
  engine::Handle<Scene> self(this);
  sequence_.OnComplete([self, callback = std::move(callback)] {
    if (Scene* scene = self.get()) scene->Close(callback);
  });
}

}  // namespace game
