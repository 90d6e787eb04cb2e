#pragma once
// A scroll view: the content (a child of the viewport, usually taller or
// wider than it) follows the finger along the enabled axes, glides on after
// a flick and slows down (inertia), and is kept within the viewport: hard
// (Clamped) or with a rubber band that pulls back (Elastic). Give the
// viewport a RectMask to clip the content to it.
//
// Positions are in the viewport's rect space; normalized positions run 0..1
// over the scrollable range (vertical 1 = top, horizontal 0 = left). When the
// content is smaller than the viewport it rests according to its pivot (a
// top pivot keeps a short list at the top).

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform;

enum class ScrollMovement { Elastic, Clamped, Unrestricted };

class ScrollRect : public Component, public DragHandler {
 public:
  RectTransform* content() const;
  void setContent(RectTransform* content);
  // The visible window; this object's rect when unset.
  RectTransform* viewport() const;
  void setViewport(RectTransform* viewport);

  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool enabled) { horizontal_ = enabled; }
  bool vertical() const { return vertical_; }
  void setVertical(bool enabled) { vertical_ = enabled; }
  ScrollMovement movement() const { return movement_; }
  void setMovement(ScrollMovement movement) { movement_ = movement; }
  // Seconds the rubber band takes to pull the content back.
  float elasticity() const { return elasticity_; }
  void setElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  // The share of its speed a gliding content keeps after one second.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = rate; }

  const glm::vec2& velocity() const { return velocity_; }  // units per second
  bool isDragging() const { return dragging_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }

  glm::vec2 normalizedPosition();
  void setNormalizedPosition(glm::vec2 position);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float position);

  // Content and viewport rectangles in the viewport's space.
  UiRect ContentBounds();
  UiRect ViewBounds();

  // --- DragHandler -----------------------------------------------------------
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The content bounds with a short axis grown to the view's size around
  // the content's pivot.
  UiRect PaddedContentBounds();
  // How far the content must move so that, after moving by `delta`, it
  // stays within the view on the enabled axes.
  glm::vec2 CalculateOffset(glm::vec2 delta);
  std::optional<glm::vec2> PointerInViewport(glm::vec2 screen);
  void SetContentPosition(glm::vec2 position);
  bool AxisEnabled(int axis) const { return axis == 0 ? horizontal_ : vertical_; }

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  glm::vec2 velocity_{0.0f};
  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f};
  glm::vec2 contentStart_{0.0f};
  std::optional<glm::vec2> previousPosition_;
};

}  // namespace engine::ui
