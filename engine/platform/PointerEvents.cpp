/*
 * Reduces mouse and touch to one press at a time: Handle picks the device, and Press, Move and
 * Release pass the position on to Input and remember it in last_. mouseDown_ and finger_ record
 * who holds the press, and a new press is refused while either is set. Window matters go back to
 * the caller as a WindowRequest, while pointer events answer None.
 */
#include "engine/platform/PointerEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/PointerMapping.h"

namespace engine {

void PointerEvents::Press(glm::vec2 at) {
  last_ = at;
  input_.FeedPress(at);
}

void PointerEvents::Move(glm::vec2 at) {
  last_ = at;
  input_.FeedMove(at);
}

void PointerEvents::Release(glm::vec2 at) {
  last_ = at;
  input_.FeedRelease(at);
}

WindowRequest PointerEvents::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
  auto mouseAt = [&](int x, int y) { return WindowPointToScreen(glm::vec2(x, y), geometry); };
  auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
    return FingerToScreen(glm::vec2(f.x, f.y), geometry);
  };
  switch (event.type) {
    case SDL_QUIT:
      return WindowRequest::Quit;
    case SDL_KEYDOWN:
      // A held key sends repeats, and without this test they would flip the window back and forth.
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        return WindowRequest::ToggleFullscreen;
      }
      return WindowRequest::None;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return WindowRequest::Quit;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return WindowRequest::Resized;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The focus event has no position, so the release uses the last one fed. It has to come
          // before the two resets below, because pressed() reads what they clear.
          if (pressed()) Release(last_);
          mouseDown_ = false;
          finger_.reset();
          input_.FeedFocus(false);
          return WindowRequest::None;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input_.FeedFocus(true);
          return WindowRequest::None;
        default:
          return WindowRequest::None;
      }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          pressed()) {
        return WindowRequest::None;
      }
      // A press that starts in a band leaves mouseDown_ false, so sliding it into the game counts
      // as hovering and letting go is ignored.
      if (const ScreenPoint at = mouseAt(event.button.x, event.button.y); at.inGame) {
        mouseDown_ = true;
        Press(at.position);
      }
      return WindowRequest::None;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return WindowRequest::None;
      // A hovering mouse over a band is not over the game; a held one drags
      // along the game's edge.
      if (const ScreenPoint at = mouseAt(event.motion.x, event.motion.y); at.inGame || mouseDown_)
        Move(at.position);
      return WindowRequest::None;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        return WindowRequest::None;
      }
      mouseDown_ = false;
      // The position is used without looking at inGame: a button let go over a band must still end
      // the press, at the game's edge.
      Release(mouseAt(event.button.x, event.button.y).position);
      return WindowRequest::None;
    case SDL_FINGERDOWN:
      if (pressed()) return WindowRequest::None;
      if (const ScreenPoint at = fingerAt(event.tfinger); at.inGame) {
        // The id is kept just for a press inside the game, so a finger resting in a band does not
        // block the next one.
        finger_ = event.tfinger.fingerId;
        Press(at.position);
      }
      return WindowRequest::None;
    case SDL_FINGERMOTION:
      // An empty finger_ is unequal to every id, so this also drops motion while no finger is
      // held.
      if (finger_ != event.tfinger.fingerId) return WindowRequest::None;
      Move(fingerAt(event.tfinger).position);
      return WindowRequest::None;
    case SDL_FINGERUP:
      if (finger_ != event.tfinger.fingerId) return WindowRequest::None;
      finger_.reset();
      Release(fingerAt(event.tfinger).position);
      return WindowRequest::None;
    default:
      return WindowRequest::None;
  }
}

}  // namespace engine
