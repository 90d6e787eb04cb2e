#pragma once
// A script of what a finger and the keyboard do during a run, for checking
// the game from outside. One action a line:
//
//   FRAME tap X Y                   press at X Y, let go on the next frame
//   FRAME drag X1 Y1 X2 Y2 FRAMES   press, slide there over FRAMES frames, let go
//   FRAME key NAME                  press and let go a key (F11, Escape, ...)
//   FRAME shot PATH                 save the screen as a PNG after that frame
//
// FRAME is the frame the action starts on (the first frame is 1; the press
// of a tap is seen by the game on that frame). X and Y are pixels of the
// 1080x1920 game screen from its top-left corner, as in a screenshot. `#`
// starts a comment; blank lines are skipped. The whole script is read before
// a run, and every bad line is reported as "FILE:LINE: message".

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Screen.h"

namespace engine {

// The screen script coordinates are given in, whatever the window's size.
inline constexpr glm::vec2 GAME_SCREEN_SIZE{1080.0f, 1920.0f};

// From script coordinates (game-screen pixels from the top-left) to where
// Input wants the pointer (pixels of `screen` from the bottom-left), and back.
glm::vec2 GameScreenToInput(glm::vec2 point, const Screen& screen);
glm::vec2 InputToGameScreen(glm::vec2 position, const Screen& screen);

struct ScriptedAction {
  enum class Kind { Tap, Drag, Key, Shot };
  Kind kind = Kind::Tap;
  int64_t frame = 0;
  int line = 0;          // in the script, for messages
  glm::vec2 from{0.0f};  // tap and drag, script coordinates
  glm::vec2 to{0.0f};    // drag
  int moveFrames = 0;    // drag
  SDL_Keycode key = SDLK_UNKNOWN;
  std::string keyName;  // as written
  std::filesystem::path shot;

  // Frames during which the action holds the pointer, from its first frame:
  // the press, the moves and the release; 0 for keys and shots.
  int64_t PointerFrames() const;
};

struct InputScript {
  std::vector<ScriptedAction> actions;  // by frame; one frame's in the order written
  std::vector<std::string> errors;      // "FILE:LINE: message", in line order
  bool ok() const { return errors.empty(); }
};

// `fileName` only names the script in the messages.
InputScript ParseInputScript(std::string_view text, std::string_view fileName);
// Reads and parses a file; a file that cannot be read is one error.
InputScript LoadInputScript(const std::filesystem::path& file);

}  // namespace engine
