/*
 * Moves a content element inside a viewport, by dragging and by gliding afterwards. The drag
 * handlers place the content from the pointer's travel, while LateUpdate measures velocity_ during
 * a drag and, once it ends, uses it to glide, spring back or stop at an edge. Both rely on
 * CalculateOffset, which gives the shift needed to bring the content back within its limits, and
 * both write through SetContentPosition. Limits are compared in the viewport's own space.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SmoothDamp.h"

namespace engine::ui {
namespace {

// Below this speed (units per second) gliding stops.
constexpr float RESTING_SPEED = 1.0f;

// How far a content dragged `overshoot` past its edge shows as moved: less
// and less the further it goes, never more than the view's size.
float RubberDelta(float overshoot, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // For a view of 1000 and an overshoot of 100 this gives (1 - 1 / 1.055) * 1000, about 52. The
  // fraction stays below 1, so the result cannot pass viewSize.
  const float stretched =
      (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
  return overshoot < 0.0f ? -stretched : stretched;
}

// The axis-aligned box around the element's four corners, so rotation and scale are covered. The
// first corner seeds both limits; otherwise the origin would wrongly count as part of the box.
UiRect BoundsInSpaceOf(RectTransform& element, RectTransform& space) {
  glm::vec2 lo(0.0f);
  glm::vec2 hi(0.0f);
  bool first = true;
  for (const glm::vec3& corner : element.GetWorldCorners()) {
    const glm::vec2 p = space.WorldToLocal(corner);
    lo = first ? p : glm::min(lo, p);
    hi = first ? p : glm::max(hi, p);
    first = false;
  }
  return {lo, hi - lo};
}

}  // namespace

RectTransform* ScrollRect::content() const {
  return content_.get();
}

void ScrollRect::setContent(RectTransform* content) {
  content_ = content;
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* chosen = viewport_.get()) return chosen;
  return GetComponent<RectTransform>();
}

void ScrollRect::setViewport(RectTransform* viewport) {
  viewport_ = viewport;
}

UiRect ScrollRect::ViewBounds() {
  RectTransform* view = viewport();
  return view ? view->rect() : UiRect{};
}

UiRect ScrollRect::ContentBounds() {
  RectTransform* view = viewport();
  RectTransform* moved = content();
  if (!view || !moved) return {};
  return BoundsInSpaceOf(*moved, *view);
}

// Content smaller than the view is treated as being as large as the view, or its two edges could
// never both satisfy CalculateOffset. The added room is split by the content's pivot: for 600
// units in a view of 1000 with pivot 1, min drops by 400 and the upper edge stays put.
UiRect ScrollRect::PaddedContentBounds() {
  UiRect bounds = ContentBounds();
  const UiRect view = ViewBounds();
  const glm::vec2 pivot = content() ? content()->pivot() : glm::vec2(0.5f);
  for (int axis = 0; axis < 2; ++axis) {
    const float missing = view.size[axis] - bounds.size[axis];
    if (missing > 0.0f) {
      bounds.min[axis] -= missing * pivot[axis];
      bounds.size[axis] = view.size[axis];
    }
  }
  return bounds;
}

// The correction to add after moving the content by `delta`; zero on an axis where the view stays
// covered. With a view from 0 to 1000 and content from 50 to 1550, the lower edge has come 50 too
// far in, so the offset is -50.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) {
  glm::vec2 offset(0.0f);
  if (movement_ == ScrollMovement::Unrestricted || !content()) return offset;
  const UiRect view = ViewBounds();
  const UiRect bounds = PaddedContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!AxisEnabled(axis)) continue;
    const float lo = bounds.min[axis] + delta[axis];
    const float hi = bounds.max()[axis] + delta[axis];
    if (lo > view.min[axis]) {
      offset[axis] = view.min[axis] - lo;
    } else if (hi < view.max()[axis]) {
      offset[axis] = view.max()[axis] - hi;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  RectTransform* moved = content();
  if (!moved) return;
  glm::vec2 kept = moved->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (AxisEnabled(axis)) kept[axis] = position[axis];
  }
  // Skipping equal positions avoids refreshing the content's whole subtree for nothing.
  if (kept != moved->anchoredPosition()) moved->setAnchoredPosition(kept);
}

std::optional<glm::vec2> ScrollRect::PointerInViewport(glm::vec2 screen) {
  RectTransform* view = viewport();
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!view || !canvas) return std::nullopt;
  return canvas->rootCanvas().ScreenToLocal(*view, screen);
}

void ScrollRect::OnPotentialDrag(const PointerEvent& event) {
  (void)event;
  velocity_ = glm::vec2(0.0f);  // a finger on a gliding list stops it
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!content() || !isActiveAndEnabled()) return;
  // The drag counts from where the finger went down, so the distance of the
  // drag threshold is not lost.
  const auto start = PointerInViewport(event.pressPosition);
  // Without a start point dragging_ stays false, and OnDrag ignores the rest of this gesture.
  if (!start) return;
  pointerStart_ = *start;
  contentStart_ = content()->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content()) return;
  const auto pointer = PointerInViewport(event.position);
  if (!pointer) return;
  // Counted from the start of the drag and not from the last frame, so the resistance applied
  // below does not build up from frame to frame.
  glm::vec2 position = contentStart_ + (*pointer - pointerStart_);
  const glm::vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  // This brings the content fully back to its edge; the elastic step then gives part of the
  // overshoot back. In a view of 1000, an offset of -100 first removes 100, then subtracting about
  // -52 leaves the content 52 past the edge.
  position += offset;
  if (movement_ == ScrollMovement::Elastic) {
    const UiRect view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], view.size[axis]);
    }
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
  (void)event;
  // velocity_ is kept, so LateUpdate can glide on from the speed of the drag.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
  previousPosition_.reset();
}

void ScrollRect::LateUpdate() {
  RectTransform* moved = content();
  if (!moved) return;
  const Time* time = world().services().time;
  const float seconds = time ? time->unscaledDeltaTime : 0.0f;
  // The frame velocity below divides by this time.
  if (seconds <= 0.0f) return;

  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = moved->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (!AxisEnabled(axis)) {
        velocity_[axis] = 0.0f;
        continue;
      }
      // The spring comes before inertia, so content past its edge returns even with inertia off.
      if (movement_ == ScrollMovement::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, seconds);
        velocity_[axis] = std::abs(speed) < RESTING_SPEED ? 0.0f : speed;
      } else if (inertia_) {
        // The exponent makes the slowing independent of the frame rate: at a rate of 0.25, two
        // steps of half a second each halve the speed, just as one full second leaves a quarter.
        velocity_[axis] *= std::pow(decelerationRate_, seconds);
        if (std::abs(velocity_[axis]) < RESTING_SPEED) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * seconds;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movement_ == ScrollMovement::Clamped) {
      // Checked again for the position after the glide, as this frame's step may have crossed an
      // edge. An axis that was corrected loses its speed, so it does not keep pushing against the
      // edge.
      const glm::vec2 correction = CalculateOffset(position - moved->anchoredPosition());
      position += correction;
      for (int axis = 0; axis < 2; ++axis) {
        if (correction[axis] != 0.0f) velocity_[axis] = 0.0f;
      }
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && previousPosition_) {
    // Smoothed over the last few frames, so one uneven frame does not decide
    // the flick.
    const glm::vec2 frameVelocity = (moved->anchoredPosition() - *previousPosition_) / seconds;
    // A frame of 0.02 s moves the velocity a fifth of the way to the new reading; from 0.1 s on
    // the reading replaces it.
    velocity_ += (frameVelocity - velocity_) * std::min(1.0f, seconds * 10.0f);
  }
  // Recorded last and outside drags too, so a new drag has a position to measure from.
  previousPosition_ = moved->anchoredPosition();
}

// On each axis 0 lines up the lower edges and 1 the upper ones. With a view from 0 to 1000 and
// content 1500 long the range is 500, so 1 puts the content's min at -500 and its max at 1000. An
// axis whose content fits the view is left alone. The axis switches are not consulted, and any
// glide stops.
void ScrollRect::setNormalizedPosition(glm::vec2 position) {
  RectTransform* moved = content();
  if (!moved) return;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 anchored = moved->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const float range = bounds.size[axis] - view.size[axis];
    if (range <= 0.0f) continue;
    const float wantedMin = view.min[axis] - position[axis] * range;
    anchored[axis] += wantedMin - bounds.min[axis];
  }
  velocity_ = glm::vec2(0.0f);
  moved->setAnchoredPosition(anchored);
}

glm::vec2 ScrollRect::normalizedPosition() {
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  glm::vec2 position(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float range = bounds.size[axis] - view.size[axis];
    // Content that fits has no range to divide by, so the answer is just 0 or 1, depending on
    // whether its lower edge lies below the view's.
    position[axis] = range > 0.0f ? (view.min[axis] - bounds.min[axis]) / range
                                  : (view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f);
  }
  return position;
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  // The other axis is read and written back, since the shared setter takes both.
  setNormalizedPosition({normalizedPosition().x, position});
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
  setNormalizedPosition({position, normalizedPosition().y});
}

}  // namespace engine::ui
