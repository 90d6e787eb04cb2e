#pragma once
// One flip board of the judging: the board that turns over to show a mark
// and the label on it. The battle scene places four, two per side (the
// player's first).

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

struct ScoreBoard {
  // The board (its object turns over to show the mark).
  engine::Handle<engine::GameObject> Board;
  engine::Handle<engine::ui::Text> Text;
};

}  // namespace game
