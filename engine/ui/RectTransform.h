#pragma once
// Where an interface element sits inside its parent's rectangle.
//
// The anchors (anchorMin, anchorMax, 0..1 of the parent's rect) pick a point
// or a region of the parent. Equal anchors pin the element to a point: its
// size is sizeDelta and its pivot sits anchoredPosition away from that point.
// Spread anchors stretch it: its size is the anchored region plus sizeDelta
// (so sizeDelta {-40, -40} leaves a 20 unit margin all round). The pivot
// (0..1 of its own rect) is the point that anchoredPosition places and that
// rotation and scale turn around.
//
// The element drives its object's Transform: the local position is the
// pivot's place in the parent's rect space, so world positions, picking and
// transform tweens all keep working. Moving the Transform directly is
// understood as moving the element (its anchoredPosition follows).
//
// Units are the canvas's reference units (1080 x 1920 for a portrait
// screen), whatever the real screen size is.

#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform : public Component {
 public:
  const glm::vec2& anchorMin() const { return anchorMin_; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  const glm::vec2& pivot() const { return pivot_; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(glm::vec2 anchor);
  void setAnchorMax(glm::vec2 anchor);
  void setAnchors(glm::vec2 min, glm::vec2 max);
  void setPivot(glm::vec2 pivot);
  void setAnchoredPosition(glm::vec2 position);
  void setSizeDelta(glm::vec2 sizeDelta);

  // Shorthands for the two common shapes.
  // Pinned to one point of the parent, with a fixed size.
  void PlaceAt(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // Filling the parent, inset by `margin` on every side.
  void Stretch(float margin = 0.0f);
  // Sets the size whatever the anchors (adjusts sizeDelta).
  void setSize(glm::vec2 size);

  // --- Results (always up to date with the parent) -------------------------
  // The rectangle in this element's own space: its pivot is at the origin.
  UiRect rect() const;
  glm::vec2 size() const { return rect().size; }
  // The rectangle of the parent element in the parent's space; empty at the
  // origin when the parent is not an interface element.
  UiRect parentRect() const;
  // The parent-space point that anchoredPosition is measured from.
  glm::vec2 anchorReference() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners();
  // A world point to this element's own space, and back.
  glm::vec2 WorldToLocal(const glm::vec3& world);
  glm::vec3 LocalToWorld(glm::vec2 local);

  // Writes the Transform's local position from the anchors. Setters do it
  // for the element and everything below it; canvases do it every frame to
  // catch re-parenting and screen size changes.
  void Refresh();
  void RefreshSubtree();

  RectTransform* parentRectTransform() const;

 private:
  // Refreshes the chain of elements from the topmost ancestor down to this
  // one, so world-space results are current.
  void RefreshChain();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 written_{0.0f};  // the local position this element wrote last
  bool hasWritten_ = false;
};

// The object's RectTransform, added when it has none.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace engine::ui
