#pragma once
// Builds the doll-selection screen of the main scene: the selection
// controller, one paper-sheet template per doll (sheet, tear halves, paper
// bits, the doll, a pick-me bubble), the dialog bubbles played after the
// tear, the swipe arrow and the two hint captions.
//
// Sheets are made fresh from their templates each time the screen opens.
// Pieces whose cooked picture is missing are drawn as plain paper-coloured
// cards, so the screen still works (and can be tested) without the art.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/text/Font.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class DialogBubble;
class HandController;
class ModelController;
class SelectModel;
class SpriteLibrary;
class TutorialHand;

struct SelectionScreenSetup {
  SpriteLibrary* sprites = nullptr;  // may be null: plain cards (tests)
  engine::Font font;                 // captions and bubbles
  HandController* hand = nullptr;
  TutorialHand* tutHand = nullptr;
  // Makes doll `index` under `parent`, at the parent's origin; may be empty
  // or return null (a sheet without a doll).
  std::function<ModelController*(int index, engine::Transform& parent)> makeDoll;
  int dollCount = 3;
};

// The selection screen, inactive until the level controller opens it.
SelectModel& BuildSelectionScreen(engine::World& world, engine::Transform* parent,
                                  const SelectionScreenSetup& setup);

// A world-space speech bubble under `parent`: its tail tip at `tailTip`
// (parent space), `unitsPerPixel` world units per pixel of the bubble art.
DialogBubble& BuildDialogBubble(engine::World& world, engine::Transform& parent,
                                const glm::vec3& tailTip, float unitsPerPixel, std::string line,
                                const SelectionScreenSetup& setup);

}  // namespace game
