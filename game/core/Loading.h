#pragma once
// The loading screen of the start-up: the title, a globe that turns slowly,
// and a progress bar that fills for ten seconds while a star rides along it,
// spinning. When the bar is full the application manager is told that
// loading is done (it may be told sooner, and then closes the screen with
// CloseLoad).
//
// The component builds its own screen-overlay canvas on its object when it
// wakes; its pictures come from LoadingArt. Made from content, it reads the
// drawings of the content it came from.

#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"
#include "game/core/LoadingArt.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class Loading : public engine::Component {
 public:
  // The star's anchored x at the end of the bar; it starts at the other end.
  static constexpr float END_POS = 215.0f;
  // Seconds the bar takes: before and once loading has started.
  static constexpr float CREATED_DURATION = 2.0f;
  static constexpr float LOADING_DURATION = 10.0f;
  // Degrees per second of the globe (it turns by minus this).
  static constexpr float DEFAULT_SPEED = -5.0f;
  // One half turn of the star per second.
  static constexpr float STAR_SPIN_DEGREES = -180.0f;
  // Draw order of the loading canvas: under the UI manager's curtain.
  static constexpr int CANVAS_SORTING_ORDER = 50;

  explicit Loading(LoadingArt art = {}) : art_(std::move(art)) {}
  // Where the pictures come from; takes effect when the screen is built (on
  // waking), so content sets it before then.
  void SetArt(LoadingArt art) { art_ = std::move(art); }

  // Starts the bar, the star's ride and its spin.
  void StartLoading();
  // Stops the bar and the star where loading ends: bar full, star at the end.
  void CloseLoad();

  float duration() const { return duration_; }
  float currentSpeed() const { return currentSpeed_; }
  void setCurrentSpeed(float degreesPerSecond) { currentSpeed_ = degreesPerSecond; }
  // The ease of the bar and the star's ride: a smooth ease-out.
  const engine::AnimationCurve& curve() const { return curve_; }

  engine::ui::Image* progressBar() const;
  engine::ui::RectTransform* star() const;
  engine::Transform* globe() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void BuildScreen();

  LoadingArt art_;
  engine::AnimationCurve curve_{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  engine::Handle<engine::ui::Image> progressBar_;
  engine::Handle<engine::ui::RectTransform> star_;
  engine::Handle<engine::GameObject> world_;
  float duration_ = CREATED_DURATION;
  float currentSpeed_ = DEFAULT_SPEED;
  engine::TweenRef barTween_;
  engine::TweenRef starMoveTween_;
  engine::TweenRef starSpinTween_;
};

}  // namespace game
