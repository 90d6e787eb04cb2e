/*
 * Routes the mouse as a press that begins, continues and ends. BeginPress raycasts and finds the
 * nearest press and drag handlers, ContinuePress may turn the press into a drag, and EndPress
 * delivers the release and a possible click. They share press_, which is empty between presses.
 * Callbacks may disable components or this system, so handlers are kept as handles and resolved
 * again before a call. Enabling a system also gives the input a hit test that reports the layers
 * under a point.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace engine::ui {
namespace {

// The nearest enabled component implementing Handler on `object` or above.
template <class Handler>
Handle<Component> FindHandler(GameObject* object) {
  // Walks upwards, so a press on a label inside a button reaches the button; a disabled component
  // is passed over and the search goes on above it.
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
        return Handle<Component>(component.get());
      }
    }
  }
  return {};
}

template <class Handler>
Handler* As(const Handle<Component>& handle) {
  return dynamic_cast<Handler*>(handle.get());
}

}  // namespace

EventSystem* EventSystem::Find(const World& world) {
  for (EventSystem* system : world.FindListed<EventSystem>()) {
    if (system->isActiveAndEnabled()) return system;
  }
  return nullptr;
}

std::vector<UiHit> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
  return RaycastUi(world(), screenPoint);
}

std::vector<int> EventSystem::LayersAt(glm::vec2 screenPoint) const {
  std::vector<int> layers;
  for (const UiHit& hit : RaycastAll(screenPoint)) layers.push_back(hit.gameObject->layer());
  return layers;
}

bool EventSystem::IsPointerOverUi() const {
  return input_ && !RaycastAll(input_->mousePosition()).empty();
}

GameObject* EventSystem::pressedObject() const {
  return press_ ? press_->pressedObject.get() : nullptr;
}

void EventSystem::InstallHitTest() {
  if (!input_) return;
  // The callback holds a handle instead of this, so it reports no layers once the system is gone.
  Handle<EventSystem> self(this);
  input_->SetUiHitTest([self](glm::vec2 screenPoint) {
    return self ? self->LayersAt(screenPoint) : std::vector<int>{};
  });
}

void EventSystem::Awake() {
  world().List(*this);
}

void EventSystem::OnDestroy() {
  world().Unlist(*this);
}

void EventSystem::OnEnable() {
  input_ = world().services().input;
  InstallHitTest();
}

void EventSystem::OnDisable() {
  // Comes first so that a held button or a running drag is let go, as a disabled system no longer
  // routes the release.
  CancelPress();
  if (!input_) return;
  // Hand the hit test to another event system if there is one.
  for (EventSystem* other : world().FindListed<EventSystem>()) {
    if (other != this && other->isActiveAndEnabled()) {
      other->InstallHitTest();
      return;
    }
  }
  input_->SetUiHitTest(nullptr);
}

void EventSystem::Update() {
  if (!input_ || Find(world()) != this) return;  // only the first one routes
  const glm::vec2 position = input_->mousePosition();
  if (input_->GetMouseButtonDown()) {
    BeginPress(position);
  } else if (input_->GetMouseButton() && press_) {
    ContinuePress(position);
  }
  // Not an else: a press and release within one frame runs BeginPress and EndPress together and
  // can still click.
  if (input_->GetMouseButtonUp() && press_) EndPress(position);
}

PointerEvent EventSystem::MakeEvent(glm::vec2 position, const std::vector<UiHit>& hits) const {
  PointerEvent event;
  event.position = position;
  event.pressPosition = press_ ? press_->pressPosition : position;
  event.delta = press_ ? position - press_->lastPosition : glm::vec2(0.0f);
  if (!hits.empty()) {
    event.hitObject = hits.front().gameObject;
    event.canvas = hits.front().canvas;
  }
  return event;
}

void EventSystem::BeginPress(glm::vec2 position) {
  CancelPress();
  const std::vector<UiHit> hits = RaycastAll(position);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  press_ = Press{position,
                 position,
                 Handle<GameObject>(top),
                 FindHandler<PointerHandler>(top),
                 FindHandler<DragHandler>(top),
                 false,
                 true};
  const PointerEvent event = MakeEvent(position, hits);
  // Copied because OnPointerDown may clear press_, for example by disabling this system.
  const Handle<Component> dragHandler = press_->dragHandler;
  if (auto* handler = As<PointerHandler>(press_->pressHandler)) handler->OnPointerDown(event);
  if (auto* handler = As<DragHandler>(dragHandler)) handler->OnPotentialDrag(event);
}

void EventSystem::ContinuePress(glm::vec2 position) {
  if (!press_->dragging && As<DragHandler>(press_->dragHandler) &&
      glm::distance(position, press_->pressPosition) >= dragThreshold_) {
    press_->dragging = true;
    press_->clickEligible = false;
    const PointerEvent event = MakeEvent(position, {});
    // The drag takes over: the pressed button lets go without clicking.
    if (press_->pressHandler != press_->dragHandler) {
      const Handle<Component> released = press_->pressHandler;
      // Cleared before the call so that EndPress can't send a second OnPointerUp. A component that
      // handles both roles skips this block and gets its OnPointerUp at the end, without a click
      // because clickEligible is already false.
      press_->pressHandler.reset();
      if (auto* handler = As<PointerHandler>(released)) handler->OnPointerUp(event);
      if (!press_) return;
    }
    if (auto* handler = As<DragHandler>(press_->dragHandler)) handler->OnBeginDrag(event);
    if (!press_) return;
  }
  if (press_->dragging && position != press_->lastPosition) {
    // Built before lastPosition moves, since the event's delta is measured from it and would
    // otherwise be zero.
    const PointerEvent event = MakeEvent(position, {});
    press_->lastPosition = position;
    if (auto* handler = As<DragHandler>(press_->dragHandler)) handler->OnDrag(event);
    if (!press_) return;
  }
  press_->lastPosition = position;
}

void EventSystem::EndPress(glm::vec2 position) {
  const std::vector<UiHit> hits = RaycastAll(position);
  GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
  const PointerEvent event = MakeEvent(position, hits);
  // The copy carries the press through the callbacks; the event is built earlier because MakeEvent
  // reads press_.
  const Press press = *press_;
  press_.reset();  // callbacks may start a new press or disable us
  if (press.dragging && position != press.lastPosition) {
    if (auto* handler = As<DragHandler>(press.dragHandler)) handler->OnDrag(event);
  }
  if (auto* handler = As<PointerHandler>(press.pressHandler)) {
    handler->OnPointerUp(event);
    // Compares handlers, not hit objects, so letting go on another child of the same button
    // counts. The search runs after OnPointerUp, so a handler that disabled itself there gets no
    // click.
    const bool releasedOnIt = FindHandler<PointerHandler>(top) == press.pressHandler;
    if (press.clickEligible && releasedOnIt && press.pressHandler) {
      if (auto* clicked = As<PointerHandler>(press.pressHandler)) clicked->OnPointerClick(event);
    }
  }
  if (press.dragging) {
    if (auto* handler = As<DragHandler>(press.dragHandler)) handler->OnEndDrag(event);
  }
}

void EventSystem::CancelPress() {
  if (!press_) return;
  // Uses the last known position, so the delta is zero. A cancelled press sends the release, and
  // the drag end if one was running, but no click.
  const PointerEvent event = MakeEvent(press_->lastPosition, {});
  const Press press = *press_;
  press_.reset();
  if (auto* handler = As<PointerHandler>(press.pressHandler)) handler->OnPointerUp(event);
  if (press.dragging) {
    if (auto* handler = As<DragHandler>(press.dragHandler)) handler->OnEndDrag(event);
  }
}

}  // namespace engine::ui
