#include "engine/input/Input.h"

namespace engine {
namespace {
constexpr int PRIMARY_BUTTON = 0;
}  // namespace

bool Input::GetMouseButtonDown(int button) const {
  return button == PRIMARY_BUTTON && pressedThisFrame_;
}

bool Input::GetMouseButton(int button) const {
  return button == PRIMARY_BUTTON && held_;
}

bool Input::GetMouseButtonUp(int button) const {
  return button == PRIMARY_BUTTON && releasedThisFrame_;
}

int Input::touchCount() const {
  return held_ || releasedThisFrame_ ? 1 : 0;
}

void Input::FeedPress(glm::vec2 screenPos) {
  pending_.push_back({EventKind::Press, screenPos});
}

void Input::FeedMove(glm::vec2 screenPos) {
  pending_.push_back({EventKind::Move, screenPos});
}

void Input::FeedRelease(glm::vec2 screenPos) {
  pending_.push_back({EventKind::Release, screenPos});
}

void Input::BeginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  bool transitioned = false;
  while (!pending_.empty()) {
    const Event& event = pending_.front();
    // A press while already down (or a release while up) changes nothing but
    // the position: backends can repeat events, e.g. after a focus change.
    const bool isTransition =
        (event.kind == EventKind::Press && !held_) || (event.kind == EventKind::Release && held_);
    if (isTransition) {
      // The second transition of a frame waits for the next frame, together
      // with everything fed after it, so the order of events is kept.
      if (transitioned) break;
      transitioned = true;
      held_ = event.kind == EventKind::Press;
      pressedThisFrame_ = held_;
      releasedThisFrame_ = !held_;
    }
    position_ = event.position;
    pending_.pop_front();
  }
}

std::vector<int> Input::UiLayersUnderPointer() const {
  if (!uiHitTest_) return {};
  return uiHitTest_(position_);
}

}  // namespace engine
