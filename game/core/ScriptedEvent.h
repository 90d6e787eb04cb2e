#pragma once
// One scripted step of a story, of a story's opening talk or of the doll
// selection's dialog: which object performs it and what it should do.
//
// This is the plain record the sequencers walk through. The step kinds that
// props act out (moves, hops, fades, taps) belong to the story props; the
// dialog bubbles ignore the kind and simply say their line.

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

namespace game {

struct ScriptedEvent {
  enum class SCRIPT_TYPE : int32_t {
    START = 0,
    END = 1,
    MOVE = 2,
    DELAY = 3,  // waited out by the sequencer itself; the target is not touched
    JUMP = 4,
    SCALE = 5,
    ROTATE = 6,
    EVENT = 7,
    POPUP = 8,
    ISCLICK = 9,
  };

  // The object that performs the step; may be empty for a DELAY.
  engine::Handle<engine::GameObject> Target;
  SCRIPT_TYPE ScriptType = SCRIPT_TYPE::START;
  // Destination local position (MOVE, JUMP), scale (SCALE) or rotation in
  // degrees (ROTATE).
  glm::vec3 MovePos{0.0f};
  bool IsJiggling = false;
  float Duration = 0.0f;  // seconds
  // The sequencer goes on at once instead of waiting for the target.
  bool IsInstant = false;
};

}  // namespace game
