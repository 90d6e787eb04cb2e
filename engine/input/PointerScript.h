#pragma once
// A scripted pointer for tests and demo play: a queue of steps fed into an
// Input one frame at a time, the way a finger would produce them.
//
//   PointerScript script;
//   script.Tap({540, 960}).Wait(10).Swipe({540, 400}, {0, 100});
//   while (!script.finished()) { script.Step(rt.input()); rt.Tick(); }
//
// Call Step() once per frame, before the runtime's Input::BeginFrame. Press,
// Release and every frame of a move take one frame each; Hold and Wait feed
// nothing for their frames (Hold while the pointer is down, Wait while it is
// up; the names only document intent).

#include <deque>
#include <glm/glm.hpp>

namespace engine {

class Input;

class PointerScript {
 public:
  // --- Steps -----------------------------------------------------------------
  PointerScript& Press(glm::vec2 screenPos);
  // Moves from the current position to `screenPos` in equal steps, one per
  // frame, arriving on the last of `frames` frames (at least one).
  PointerScript& MoveTo(glm::vec2 screenPos, int frames = 1);
  PointerScript& Hold(int frames);
  PointerScript& Release();  // where the pointer is
  PointerScript& Wait(int frames);

  // --- Gestures --------------------------------------------------------------
  // Press, then release on the next frame.
  PointerScript& Tap(glm::vec2 screenPos);
  // Press at `from`, move to `to` over `frames` frames, release there.
  PointerScript& Drag(glm::vec2 from, glm::vec2 to, int frames = 20);
  // A quick flick: press at `from`, travel `offset` pixels (y up, so {0, 100}
  // is "swipe up 100 pixels") over a few frames and let go.
  PointerScript& Swipe(glm::vec2 from, glm::vec2 offset, int frames = 6);

  // --- Playing ---------------------------------------------------------------
  // Feeds this frame's events into `input` and advances the script.
  void Step(Input& input);
  bool finished() const { return steps_.empty(); }
  // Where the script has put the pointer so far.
  glm::vec2 position() const { return position_; }

 private:
  enum class StepKind { Press, Move, Idle, Release };
  struct ScriptStep {
    StepKind kind;
    glm::vec2 target{0.0f};
    int frames = 1;
    int framesDone = 0;
    glm::vec2 start{0.0f};  // of a move, captured when it begins
  };

  std::deque<ScriptStep> steps_;
  glm::vec2 position_{0.0f};
};

}  // namespace engine
