#pragma once
// Hands the heads-up display what its buttons and its goal tag do in the
// main scene's level: the goal line of the story the controller holds, and
// the designers' jump to a level (the level starts over behind the curtain).
// Buttons of subsystems the level does not have get no link and stay off
// screen.

namespace game {

class GameController;

void ConnectHudToLevel(GameController& controller);

}  // namespace game
