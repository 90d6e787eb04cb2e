#pragma once
// Routes the pointer to the interface, once per frame. One per world: put it
// on any object; it is found with FindObjectOfType.
//
// On a press it finds the topmost element under the pointer (see
// UiRaycaster.h) and the handlers above it: the nearest PointerHandler (a
// button) gets OnPointerDown, the nearest DragHandler (a scroll view) is told
// a drag may start. Once the pointer moves past the drag threshold the drag
// begins and the press handler is released without a click. On release the
// press handler gets OnPointerUp, and OnPointerClick when the pointer is let
// go over that same handler.
//
// While enabled it also answers the input's interface hit test, so world
// input can ask Input::UiLayersUnderPointer() whether a finger is on a
// button before picking up a garment.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
class Input;
}

namespace engine::ui {

class EventSystem : public Component {
 public:
  static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;  // screen pixels

  // The world's first active and enabled event system, or null.
  static EventSystem* Find(const World& world);

  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Every element under a screen point, topmost first.
  std::vector<UiHit> RaycastAll(glm::vec2 screenPoint) const;
  // The render layers of those elements, topmost first.
  std::vector<int> LayersAt(glm::vec2 screenPoint) const;
  // Whether the pointer is over any element now.
  bool IsPointerOverUi() const;
  // The element pressed now, if the pointer is held on one.
  GameObject* pressedObject() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Press {
    glm::vec2 pressPosition{0.0f};
    glm::vec2 lastPosition{0.0f};
    Handle<GameObject> pressedObject;
    Handle<Component> pressHandler;
    Handle<Component> dragHandler;
    bool dragging = false;
    bool clickEligible = true;
  };

  void BeginPress(glm::vec2 position);
  void ContinuePress(glm::vec2 position);
  void EndPress(glm::vec2 position);
  // Ends a press without a click (the event system goes away mid-press).
  void CancelPress();
  PointerEvent MakeEvent(glm::vec2 position, const std::vector<UiHit>& hits) const;
  void InstallHitTest();

  Input* input_ = nullptr;  // the runtime's; outlives the world
  float dragThreshold_ = DEFAULT_DRAG_THRESHOLD;
  std::optional<Press> press_;
};

}  // namespace engine::ui
