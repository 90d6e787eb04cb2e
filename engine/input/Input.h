#pragma once
// The primary pointer: the mouse on the desktop, the first finger on a phone.
//
// A backend (the window, or a scripted feeder in tests and autoplay) feeds raw
// press / move / release events between frames; BeginFrame, called by the
// runtime at the start of every frame, turns them into this frame's state.
// Game code only reads.
//
// Events are queued so that nothing is lost when a frame is slow: a quick tap
// whose press and release both arrive before the same frame is seen as a press
// on that frame and a release on the next, because each frame applies at most
// one press or release. Moves are applied in the order they arrived, between
// the transitions around them, so the position read on a press frame is where
// the pointer was at that press (or moved to right after it).

#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Input {
 public:
  // --- Reading, for game code ----------------------------------------------
  // Only button 0 (the primary pointer) exists; other buttons read false.
  bool GetMouseButtonDown(int button = 0) const;         // pressed this frame
  bool GetMouseButton(int button = 0) const;             // held down
  bool GetMouseButtonUp(int button = 0) const;           // released this frame
  glm::vec2 mousePosition() const { return position_; }  // pixels, origin bottom-left
  // 1 while a touch is down, including the frame it is released on (so code
  // that reads touches sees the touch end), else 0.
  int touchCount() const;
  // Whether the window has the focus (true until a backend says otherwise);
  // a phone's app leaving for the home screen loses it the same way.
  bool hasFocus() const { return hasFocus_; }

  // --- Feeding, by the window backend or a scripted feeder -------------------
  void FeedPress(glm::vec2 screenPos);
  void FeedMove(glm::vec2 screenPos);
  void FeedRelease(glm::vec2 screenPos);
  void FeedFocus(bool hasFocus) { hasFocus_ = hasFocus; }
  // Applies the events fed since the last frame.
  void BeginFrame();

  // --- Interface hit test ----------------------------------------------------
  // The interface layer plugs in its hit test: the render layers of the
  // interface elements under a screen point, topmost first. Lets world input
  // (dragging a garment) ignore presses that land on a button.
  using UiHitTest = std::function<std::vector<int>(glm::vec2 screenPos)>;
  void SetUiHitTest(UiHitTest test) { uiHitTest_ = std::move(test); }
  std::vector<int> UiLayersUnderPointer() const;  // empty without a hit test

 private:
  enum class EventKind { Press, Move, Release };
  struct Event {
    EventKind kind;
    glm::vec2 position;
  };

  std::deque<Event> pending_;
  glm::vec2 position_{0.0f};
  bool held_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool hasFocus_ = true;
  UiHitTest uiHitTest_;
};

}  // namespace engine
