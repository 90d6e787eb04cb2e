#pragma once
// What the event system tells interface components about the pointer, and
// the interfaces they implement to hear it. A component receives an event
// when the element under the pointer is its object or a descendant of it:
// a press on a button's label reaches the button, a drag on an item of a
// list reaches the list's scroll view.

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

class Canvas;

struct PointerEvent {
  glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
  glm::vec2 pressPosition{0.0f};  // where the press began
  glm::vec2 delta{0.0f};          // moved since the previous frame
  Handle<GameObject> hitObject;   // the element under the pointer, if any
  Canvas* canvas = nullptr;       // the canvas of that element
};

// Press, release and click. A click is a press and a release on the same
// handler without a drag in between.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
  // After a press on this handler, wherever the pointer is let go; also when
  // a drag takes the pointer over (then no click follows).
  virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
  virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
};

// Dragging, once the pointer has moved past the drag threshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // On the press, before any movement (a scroll view stops gliding).
  virtual void OnPotentialDrag(const PointerEvent& event) { (void)event; }
  virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
  virtual void OnDrag(const PointerEvent& event) { (void)event; }
  virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
};

}  // namespace engine::ui
