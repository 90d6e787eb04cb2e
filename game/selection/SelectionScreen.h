#pragma once
// Readies the doll-selection screen made from its prefab
// (content/Prefabs/SelectionScreen.json): its hints laid out for the screen,
// its dialog and pick-me lines (SelectionTextIds) in the screen's font, and
// one sheet template per sheet
// prefab it names. Each time the screen opens, a sheet is made from its
// prefab with its pick-me line and its doll at the sheet's doll place.
//
// The screen's prefab:
//   SelectModel (SelectModel)          inactive until the level opens it
//   ├── Bubble, Bubble2 (ChatBox)      the dialog after the tear
//   ├── SwipeArrow                     across the chosen sheet's tear line
//   └── Hints (screen canvas)
//       ├── TapHint
//       └── SwipeHint
// A sheet's prefab (PaperSheet1..3, inactive until the screen places it):
//   PaperSheet<i> (BoxCollider, Animator, PaperTear)
//   └── Visual                         turned back to face the camera
//       ├── Sheet, Top, Bottom         the whole sheet and its torn halves
//       ├── Bits                       paper bits of the tear
//       └── Bubble (ChatBox)           the pick-me bubble

#include <functional>

#include "engine/text/Font.h"

namespace engine {
class Transform;
}

namespace game {

class ModelController;
class SelectModel;

struct SelectionScreenSetup {
  engine::Font font;  // captions and bubbles
  // Makes doll `index` under `parent`, at the parent's origin; may be empty
  // or return null (a sheet without a doll).
  std::function<ModelController*(int index, engine::Transform& parent)> makeDoll;
};

void PrepareSelectionScreen(SelectModel& select, const SelectionScreenSetup& setup);

}  // namespace game
