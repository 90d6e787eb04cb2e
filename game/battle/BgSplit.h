#pragma once
// One half of the battle's split background: a full-screen picture drawn
// through the engine's Split material, which shows it on one side of
// "_Percent" and leaves the other side to the other half. Each half moves
// its split between its two `_range` values: `[0]` when it gives way, `[1]`
// when it takes the whole screen. The left half runs 0 -> 1, so its picture
// sits left of the split; the right half runs 1 -> 0 and sits right of it.
//
// A half slides in from below when `_range[0]` is 0 and from above
// otherwise, so the two halves meet in the middle. Its `_btnSelect` is the
// tap area that chooses this side.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Material;
class Sprite;
}  // namespace engine

namespace game {

class BgSplit : public engine::Component {
 public:
  static constexpr float EVEN_SPLIT = 0.5f;
  // How far off-screen a half waits before sliding in, interface units: at
  // least this, and at least the height of the screen it covers.
  static constexpr float SLIDE_DISTANCE = 1800.0f;
  static constexpr float SLIDE_SECONDS = 0.4f;
  static constexpr double TRANSITION_SECONDS = 0.5;

  // A theme was drawn: the half waits off-screen with `sprite`, split even,
  // its select button hidden.
  void SetBackground(std::shared_ptr<engine::Sprite> sprite);
  // Slides the half in (0.4 s, InSine), then shows its select button.
  void ShowBgSlideIn();
  // Takes the screen (true) or gives way (false), then deactivates the half.
  void MoveBg(bool isEnable);
  // The judging: shows `sprite` on the whole screen, then meets the other
  // half in the middle.
  void SetupBattleBackground(std::shared_ptr<engine::Sprite> sprite);
  // Back to the even split.
  void ResetBG();
  void SetPercent(float value);
  float Percent() const;
  // The half's Split material ("_Percent", "_Thickness").
  const std::shared_ptr<engine::Material>& Material() const { return material_; }
  // A split transition is under way.
  bool IsMoving() const { return static_cast<bool>(transition_); }

  // The select button's tap.
  void SetOnSelect(std::function<void()> onSelect) { onSelect_ = std::move(onSelect); }
  engine::GameObject* SelectButton() const { return btnSelect_.get(); }
  // Where the half waits before sliding in: below when `_range[0]` is 0,
  // else above.
  glm::vec2 OffScreenPosition() const;

  // --- Content ------------------------------------------------------------------
  const std::array<float, 2>& range() const { return range_; }
  void setRange(std::array<float, 2> range);
  engine::GameObject* btnSelect() const { return btnSelect_.get(); }
  void setBtnSelect(engine::GameObject* button) {
    btnSelect_ = button;
    WireButton();
  }
  const engine::AnimationCurve& curve() const { return curve_; }
  void setCurve(engine::AnimationCurve curve) { curve_ = std::move(curve); }

 protected:
  // Finds the picture and its placement and gives the picture its material.
  void Awake() override;
  void OnDisable() override;

 private:
  void StartTransition(float target, bool deactivate);
  engine::Routine Transition(float target, bool deactivate);
  void WireButton();
  void ClearOtherSide();

  std::array<float, 2> range_{0.0f, 1.0f};
  engine::Handle<engine::GameObject> btnSelect_;
  engine::AnimationCurve curve_;
  engine::Handle<engine::ui::Image> image_;
  engine::Handle<engine::ui::RectTransform> rect_;
  std::shared_ptr<engine::Material> material_;
  std::function<void()> onSelect_;
  engine::Subscription buttonClick_;
  engine::RoutineHandle transition_;
};

}  // namespace game
